#include "game/player/PlayerSmoke.h"

#include "engine/core/ReferenceMap.h"
#include "engine/render/ParticleSystem.h"

namespace Varnel
{

void PlayerSmoke::RemapReferences(const Engine::ReferenceMap& map)
{
    map.Remap(particles);
}

void PlayerSmoke::HandleOnPlayerHealthUpdated(float current, float full)
{
    if (particles)
    {
        // A pool without a full value counts as wrecked.
        particles->emission.rateOverTime = (1.0f - Fraction(current, full)) * maxEmissionRate;
    }
}

} // namespace Varnel
