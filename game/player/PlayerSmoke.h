#pragma once

#include "engine/core/Component.h"

namespace Engine
{
class ParticleSystem;
} // namespace Engine

namespace Varnel
{

// The jet's damage smoke: none at full health, maxEmissionRate particles per second
// at none.
class PlayerSmoke : public Engine::Component
{
public:
    // Authored; may be none.
    Engine::ParticleSystem* particles = nullptr;
    float maxEmissionRate = 30.0f; // particles per second

    // Start: subscribes to the jet's health updates.
    void Start() override;
    // OnDestroy: the subscription ends.
    void OnDestroy() override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

    void HandleOnPlayerHealthUpdated(float current, float full);
};

} // namespace Varnel
