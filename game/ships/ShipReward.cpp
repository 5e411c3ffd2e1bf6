/*
 * Grants the ship through its own purchase completion, then reports it to analytics; without a
 * ship, nothing happens.
 */
#include "game/ships/ShipReward.h"

#include "game/economy/RewardAnalytics.h"
#include "game/ships/Ship.h"

namespace Varnel
{

void ShipReward::Receive()
{
    if (!ship)
    {
        return;
    }
    ship->CompletePurchase();
    RewardAnalytics::ReportItem("Ship reward", "Ship", ship->id, ship->title);
}

} // namespace Varnel
