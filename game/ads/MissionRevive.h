#pragma once

#include <functional>

namespace Varnel::Ads
{

// The running mission's revive, for a revive earned by advert. The mission's run
// controller registers it while it exists; without a mission there is nothing to revive.
class MissionRevive
{
public:
    static void Register(const void* owner, std::function<void()> revive)
    {
        m_Owner = owner;
        m_Revive = std::move(revive);
    }
    static void Unregister(const void* owner)
    {
        if (m_Owner == owner)
        {
            m_Owner = nullptr;
            m_Revive = nullptr;
        }
    }
    // False when no mission runs.
    static bool Revive()
    {
        if (!m_Revive)
        {
            return false;
        }
        m_Revive();
        return true;
    }

private:
    inline static const void* m_Owner = nullptr;
    inline static std::function<void()> m_Revive;
};

} // namespace Varnel::Ads
