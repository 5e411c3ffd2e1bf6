#pragma once

#include <functional>

namespace Varnel
{

// Paying a price in adverts: watching a rewarded video to the end. The advertising manager
// of the scene registers itself here; without one (or with no video loaded) nothing can be
// paid this way. The completion runs once, when the video has been watched, and may come
// after the scene that asked has gone, so it must not hold on to scene objects.
class AdvertPayment
{
public:
    using Ready = std::function<bool()>;
    using Show = std::function<void(std::function<void()> watched)>;

    static void Register(const void* owner, Ready ready, Show show)
    {
        m_Owner = owner;
        m_Ready = std::move(ready);
        m_Show = std::move(show);
    }
    static void Unregister(const void* owner)
    {
        if (m_Owner == owner)
        {
            m_Owner = nullptr;
            m_Ready = nullptr;
            m_Show = nullptr;
        }
    }

    static bool CanPay() { return m_Ready && m_Show && m_Ready(); }
    // Shows the video when one is loaded; false (and nothing shown) otherwise.
    static bool Pay(std::function<void()> watched)
    {
        if (!CanPay())
        {
            return false;
        }
        m_Show(std::move(watched));
        return true;
    }

private:
    inline static const void* m_Owner = nullptr;
    inline static Ready m_Ready;
    inline static Show m_Show;
};

} // namespace Varnel
