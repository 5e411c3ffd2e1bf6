#include "game/economy/FreeReviveBooster.h"

#include "game/player/Player.h"
#include "game/player/PlayerHealth.h"

namespace Varnel
{

void FreeReviveBooster::Use()
{
    Booster::Use();
    Player* player = Player::Instance();
    PlayerHealth* health = player ? player->Health() : nullptr;
    if (!health)
    {
        return;
    }
    health->SetHealth(health->BaseHealth());
    health->SetShield(health->BaseShield());
}

} // namespace Varnel
