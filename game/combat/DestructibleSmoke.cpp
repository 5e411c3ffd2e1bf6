/*
 * Thickens a smoke effect as the watched destructible loses health, by setting the emission rate
 * from its health fraction.
 */
#include "game/combat/DestructibleSmoke.h"

#include "engine/core/ReferenceMap.h"
#include "engine/render/ParticleSystem.h"
#include "game/combat/Destructible.h"

namespace Varnel::Combat
{

void DestructibleSmoke::Start()
{
    if (!destructible)
    {
        return;
    }
    // Held as a handle for OnDestroy, when the destructible may already be gone.
    m_Watched = destructible;
    destructible->OnHealthPercentChanged.Add(
        [this](float fraction) { HandleOnHealthPercentChanged(fraction); }, this);
}

void DestructibleSmoke::HandleOnHealthPercentChanged(float fraction)
{
    if (particles)
    {
        // No smoke at full health and the full rate at none: a fraction of 0.25 gives 0.75 x
        // maxEmissionRate.
        particles->emission.rateOverTime = (1.0f - fraction) * maxEmissionRate;
    }
}

void DestructibleSmoke::OnDestroy()
{
    if (Destructible* watched = m_Watched.Get())
    {
        watched->OnHealthPercentChanged.RemoveOwner(this);
    }
}

void DestructibleSmoke::RemapReferences(const Engine::ReferenceMap& map)
{
    map.Remap(destructible);
    map.Remap(particles);
}

} // namespace Varnel::Combat
