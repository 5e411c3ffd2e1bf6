#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Sequence.h"
#include "game/combat/VFXParticleEffectName.h"

namespace Engine
{
class ParticleSystem;
}

namespace Varnel::Combat
{

// A reusable visual effect that stops by itself a fixed time after it was played.
class VFXParticleEffect : public Engine::Component
{
public:
    // How a play restarts the effect.
    enum class PlayMode
    {
        ActiveGO = 0,       // switch the object off and on
        ParticleSystem = 1, // restart the particle system only
        Both = 2,
    };

    // Authored.
    std::string effectName; // a label for the content, not read by the game
    VFXParticleEffectName id = VFXParticleEffectName::Explosion;
    Engine::ParticleSystem* mainParticleSystem = nullptr; // may be none
    PlayMode playMode = PlayMode::ActiveGO;
    float particleEffectDuration = 2.0f; // seconds of game time until the automatic stop

    bool isPlaying = false;
    float playStartTime = 0.0f; // scene time of the last play

    void Play(const glm::vec3& position);
    void Play();
    // Nothing when not playing.
    void Stop();
    // Stop() after `delay` seconds of game time (cancelled if the object switches off first).
    void Stop(float delay);

    // Update: the automatic stop.
    void Update() override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

private:
    Engine::Sequence StopAfter(float delay);
};

} // namespace Varnel::Combat
