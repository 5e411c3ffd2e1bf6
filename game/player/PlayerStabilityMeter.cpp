#include "game/player/PlayerStabilityMeter.h"

#include <cmath>
#include <string>

#include "engine/core/ReferenceMap.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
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

void PlayerStabilityMeter::Start()
{
    if (PlayerHealth* health = JetHealth())
    {
        health->OnPlayerShieldUpdated.Add(
            [this](float current, float full) { HandleOnPlayerShieldUpdated(current, full); }, this);
    }
}

void PlayerStabilityMeter::OnDestroy()
{
    if (PlayerHealth* health = JetHealth())
    {
        health->OnPlayerShieldUpdated.RemoveOwner(this);
    }
}

void PlayerStabilityMeter::RemapReferences(const Engine::ReferenceMap& map)
{
    map.Remap(StabilityMeter);
    map.Remap(StabilityCount);
}

void PlayerStabilityMeter::HandleOnPlayerShieldUpdated(float current, float full)
{
    // A pool without a full value shows as empty rather than as a division by zero.
    newPercent = full > 0.0f ? current / full : 0.0f;
    if (StabilityCount)
    {
        // nearbyint under the default rounding mode: halves go to the even neighbour.
        StabilityCount->SetText(std::to_string(static_cast<int>(std::nearbyint(newPercent * 100.0f))) + " %");
    }
    if (StabilityMeter)
    {
        StabilityMeter->fillAmount = StabilityMaxFillAmount * newPercent;
    }
}

} // namespace Varnel
