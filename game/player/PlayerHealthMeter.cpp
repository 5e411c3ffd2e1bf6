#include "game/player/PlayerHealthMeter.h"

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

void PlayerHealthMeter::Start()
{
    if (PlayerHealth* health = JetHealth())
    {
        health->OnPlayerHealthUpdated.Add(
            [this](float current, float full) { HandleOnPlayerHealthUpdated(current, full); }, this);
    }
}

void PlayerHealthMeter::OnDestroy()
{
    if (PlayerHealth* health = JetHealth())
    {
        health->OnPlayerHealthUpdated.RemoveOwner(this);
    }
}

void PlayerHealthMeter::RemapReferences(const Engine::ReferenceMap& map)
{
    map.Remap(meter);
    map.Remap(text);
}

void PlayerHealthMeter::HandleOnPlayerHealthUpdated(float current, float full)
{
    // A pool without a full value shows as empty rather than as a division by zero.
    newPercent = full > 0.0f ? current / full : 0.0f;
    if (meter)
    {
        meter->fillAmount = newPercent * maxSize;
    }
    if (text)
    {
        // nearbyint under the default rounding mode: halves go to the even neighbour.
        text->SetText(std::to_string(static_cast<int>(std::nearbyint(newPercent * 100.0f))) + " %");
    }
}

} // namespace Varnel
