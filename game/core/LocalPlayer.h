#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Event.h"

namespace Engine
{
class Transform;
}

namespace Varnel
{
namespace ShipStatSystem
{
class ShipStat;
}

// Where the local player's jet is, for code that places things relative to it. The
// player component registers its transform here while it exists.
class LocalPlayer
{
public:
    static void Register(Engine::Transform* transform) { m_Transform = transform; }
    static void Unregister(const Engine::Transform* transform)
    {
        if (m_Transform == transform)
        {
            m_Transform = nullptr;
        }
    }
    static Engine::Transform* Transform() { return m_Transform; }
    // The origin when no player exists (menus, tests).
    static glm::vec3 Position();

    // The stats of the ship the player flies, for the jet's own parts and for friendlies
    // that copy it; none when the mission has no ship (then each user keeps its defaults).
    static void RegisterShipStats(const ShipStatSystem::ShipStat* stats) { m_ShipStats = stats; }
    static void UnregisterShipStats(const ShipStatSystem::ShipStat* stats)
    {
        if (m_ShipStats == stats)
        {
            m_ShipStats = nullptr;
        }
    }
    static const ShipStatSystem::ShipStat* ShipStats() { return m_ShipStats; }

    // Asks the jet to refill its hull and shield (a free-revive booster); the jet's health
    // hears it while it exists.
    inline static Engine::Event<> OnRepairToFullRequested;

private:
    inline static Engine::Transform* m_Transform = nullptr;
    inline static const ShipStatSystem::ShipStat* m_ShipStats = nullptr;
};

} // namespace Varnel
