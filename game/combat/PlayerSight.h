#pragma once

#include "game/combat/ITargetSight.h"

namespace Varnel::Combat
{

// The current scene's player sight, registered by the player's combat controller. Without
// one (no player, menus, tests) nothing can be seen, so no AI fires.
class PlayerSight
{
public:
    static void Register(const ITargetSight* sight) { m_Sight = sight; }
    static void Unregister(const ITargetSight* sight)
    {
        if (m_Sight == sight)
        {
            m_Sight = nullptr;
        }
    }
    static bool CanSee(const Engine::Transform& target) { return m_Sight && m_Sight->CanSee(target); }

private:
    inline static const ITargetSight* m_Sight = nullptr;
};

} // namespace Varnel::Combat
