#pragma once

namespace Varnel
{

class ResetZ;

// Where course objects sign up to move back with the floating origin: the mission's spawn
// manager, which sits above the course and registers itself while it exists.
class IResetZRegistry
{
public:
    virtual ~IResetZRegistry() = default;
    virtual void Register(ResetZ* entry) = 0;
    virtual void Unregister(const ResetZ* entry) = 0;

    // None outside a mission.
    static IResetZRegistry* Current() { return m_Current; }
    static void SetCurrent(IResetZRegistry* registry) { m_Current = registry; }
    static void ClearCurrent(const IResetZRegistry* registry)
    {
        if (m_Current == registry)
        {
            m_Current = nullptr;
        }
    }

private:
    inline static IResetZRegistry* m_Current = nullptr;
};

} // namespace Varnel
