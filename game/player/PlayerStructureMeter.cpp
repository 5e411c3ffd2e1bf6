#include "game/player/PlayerStructureMeter.h"

#include "engine/core/ReferenceMap.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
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

void PlayerStructureMeter::Start()
{
    if (PlayerHealth* health = JetHealth())
    {
        health->OnPlayerHealthUpdated.Add(
            [this](float current, float full) { HandleOnPlayerHealthUpdated(current, full); }, this);
    }
}

void PlayerStructureMeter::OnDestroy()
{
    if (PlayerHealth* health = JetHealth())
    {
        health->OnPlayerHealthUpdated.RemoveOwner(this);
    }
}

void PlayerStructureMeter::RemapReferences(const Engine::ReferenceMap& map)
{
    map.Remap(structureMeter);
}

void PlayerStructureMeter::HandleOnPlayerHealthUpdated(float current, float full)
{
    newPercent = full > 0.0f ? current / full : 0.0f;
    Engine::RectTransform* bar = structureMeter ? structureMeter->GetRectTransform() : nullptr;
    if (bar)
    {
        bar->sizeDelta.x = maxSize * newPercent;
    }
}

} // namespace Varnel
