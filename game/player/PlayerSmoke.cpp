#include "game/player/PlayerSmoke.h"

#include "engine/core/ReferenceMap.h"
#include "engine/render/ParticleSystem.h"
#include "game/player/Player.h"
#include "game/player/PlayerHealth.h"

namespace Varnel
{

namespace
{
PlayerHealth* JetHealth()
{
    Player* player = Player::Instance();
    return player ? player->Health() : nullptr;
}
} // namespace

void PlayerSmoke::Start()
{
    if (PlayerHealth* health = JetHealth())
    {
        health->OnPlayerHealthUpdated.Add(
            [this](float current, float full) { HandleOnPlayerHealthUpdated(current, full); }, this);
    }
}

void PlayerSmoke::OnDestroy()
{
    if (PlayerHealth* health = JetHealth())
    {
        health->OnPlayerHealthUpdated.RemoveOwner(this);
    }
}

void PlayerSmoke::RemapReferences(const Engine::ReferenceMap& map)
{
    map.Remap(particles);
}

void PlayerSmoke::HandleOnPlayerHealthUpdated(float current, float full)
{
    if (!particles)
    {
        return;
    }
    // A pool without a full value counts as wrecked rather than as a division by zero.
    const float share = full > 0.0f ? current / full : 0.0f;
    particles->emission.rateOverTime = (1.0f - share) * maxEmissionRate;
}

} // namespace Varnel
