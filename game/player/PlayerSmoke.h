#pragma once

#include "game/player/PlayerPoolWatcher.h"

namespace Engine
{
class ParticleSystem;
} // namespace Engine

namespace Varnel
{

// The jet's damage smoke: none at full health, maxEmissionRate particles per second
// at none.
class PlayerSmoke : public PlayerPoolWatcher
{
public:
    PlayerSmoke() : PlayerPoolWatcher(Pool::Health) {}

    // Authored; may be none.
    Engine::ParticleSystem* particles = nullptr;
    float maxEmissionRate = 30.0f; // particles per second

    void RemapReferences(const Engine::ReferenceMap& map) override;

    void HandleOnPlayerHealthUpdated(float current, float full);

protected:
    void HandleOnPoolUpdated(float current, float full) override
    {
        HandleOnPlayerHealthUpdated(current, full);
    }
};

} // namespace Varnel
