/*
 * Runs an effect through its object, its particle system or both, as playMode says. Play notes the
 * time and restarts the effect; Update compares the clock with that time and calls Stop, which
 * isPlaying keeps from acting twice. Playing again while the effect runs also restarts its time.
 */
#include "game/combat/VFXParticleEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/ReferenceMap.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"

namespace Varnel::Combat
{

void VFXParticleEffect::Play(const glm::vec3& position)
{
    GetTransform().SetPosition(position);
    Play();
}

void VFXParticleEffect::Play()
{
    isPlaying = true;
    playStartTime = static_cast<float>(Engine::Time::TimeSinceLevelLoad());
    // The object first: switching it off stops and clears its particle system, which
    // would undo a restart made before.
    if (playMode != PlayMode::ParticleSystem)
    {
        GetGameObject().SetActive(false);
        GetGameObject().SetActive(true);
    }
    if (mainParticleSystem && playMode != PlayMode::ActiveGO)
    {
        mainParticleSystem->Stop();
        mainParticleSystem->Play();
    }
}

void VFXParticleEffect::Stop()
{
    if (!isPlaying)
    {
        return;
    }
    isPlaying = false;
    if (mainParticleSystem && playMode != PlayMode::ActiveGO)
    {
        mainParticleSystem->Stop();
    }
    if (playMode != PlayMode::ParticleSystem)
    {
        GetGameObject().SetActive(false);
    }
}

void VFXParticleEffect::Stop(float delay)
{
    // A Play that switches the object off and on also cancels a pending delayed stop; in
    // ParticleSystem mode that stop stays due.
    StartSequence(StopAfter(delay));
}

Engine::Sequence VFXParticleEffect::StopAfter(float delay)
{
    co_await Engine::WaitSeconds{delay};
    Stop();
}

void VFXParticleEffect::Update()
{
    // With the default of 2 seconds, a play begun at 10.0 ends in the first update after 12.0.
    if (isPlaying &&
        static_cast<float>(Engine::Time::TimeSinceLevelLoad()) - playStartTime > particleEffectDuration)
    {
        Stop();
    }
}

void VFXParticleEffect::RemapReferences(const Engine::ReferenceMap& map)
{
    map.Remap(mainParticleSystem);
}

} // namespace Varnel::Combat
