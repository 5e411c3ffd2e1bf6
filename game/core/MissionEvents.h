#pragma once

#include "engine/core/Event.h"

namespace Varnel
{

// The running mission's announcements for the parts below the mission run that must hear
// them (the jet's health, friendly escorts). The run controller registers its events while
// it exists; without one (menus, tests of a lone jet) there is nothing to hear.
class MissionEvents
{
public:
    static void RegisterGameRevive(Engine::Event<>* onGameRevive) { m_OnGameRevive = onGameRevive; }
    static void UnregisterGameRevive(const Engine::Event<>* onGameRevive)
    {
        if (m_OnGameRevive == onGameRevive)
        {
            m_OnGameRevive = nullptr;
        }
    }
    // Raised first thing in a revive; none without a running mission.
    static Engine::Event<>* OnGameRevive() { return m_OnGameRevive; }

private:
    inline static Engine::Event<>* m_OnGameRevive = nullptr;
};

} // namespace Varnel
