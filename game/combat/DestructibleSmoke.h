#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Engine
{
class ParticleSystem;
}

namespace Varnel::Combat
{

class Destructible;

// Smoke that thickens as the watched object loses health: none at full health, the
// whole rate at death.
class DestructibleSmoke : public Engine::Component
{
public:
    // Authored; either may be none.
    Destructible* destructible = nullptr;
    Engine::ParticleSystem* particles = nullptr;
    float maxEmissionRate = 30.0f; // particles per second

    // Start: follows the destructible's health fraction.
    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

    void HandleOnHealthPercentChanged(float fraction);

private:
    Engine::Handle<Destructible> m_Watched;
};

} // namespace Varnel::Combat
