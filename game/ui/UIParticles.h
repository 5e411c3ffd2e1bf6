#pragma once

#include "engine/core/Component.h"

namespace Engine
{
class ParticleSystem;
}

namespace Varnel
{

// Plays a particle burst on request (a purchase in the shop).
class UIParticles : public Engine::Component
{
public:
    // Authored; may be none.
    Engine::ParticleSystem* system = nullptr;

    void Play();

    void RemapReferences(const Engine::ReferenceMap& map) override;
};

} // namespace Varnel
