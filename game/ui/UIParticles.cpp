/*
 * Forwards each play request to the authored particle system, and ignores it when there is none.
 */
#include "game/ui/UIParticles.h"

#include "engine/core/ReferenceMap.h"
#include "engine/render/ParticleSystem.h"

namespace Varnel
{

void UIParticles::Play()
{
    if (system)
    {
        system->Play();
    }
}

void UIParticles::RemapReferences(const Engine::ReferenceMap& map)
{
    map.Remap(system);
}

} // namespace Varnel
