#include "game/player/PlayerPoolWatcher.h"

#include <cmath>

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

void PlayerPoolWatcher::Start()
{
    PlayerHealth* health = JetHealth();
    if (!health)
    {
        return;
    }
    auto& updates = m_Pool == Pool::Health ? health->OnPlayerHealthUpdated : health->OnPlayerShieldUpdated;
    updates.Add([this](float current, float full) { HandleOnPoolUpdated(current, full); }, this);
}

void PlayerPoolWatcher::OnDestroy()
{
    // By owner, not by token: a copy made by Instantiate must not remove the original's.
    if (PlayerHealth* health = JetHealth())
    {
        health->OnPlayerHealthUpdated.RemoveOwner(this);
        health->OnPlayerShieldUpdated.RemoveOwner(this);
    }
}

float PlayerPoolWatcher::Fraction(float current, float full)
{
    return full > 0.0f ? current / full : 0.0f;
}

std::string PlayerPoolWatcher::Percent(float fraction)
{
    // nearbyint under the default rounding mode: halves go to the even neighbour.
    return std::to_string(static_cast<int>(std::nearbyint(fraction * 100.0f))) + " %";
}

} // namespace Varnel
