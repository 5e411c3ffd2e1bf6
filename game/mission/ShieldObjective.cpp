/*
 * Feeds the base class's lowest-fraction tracking from the player's shield event.
 */
#include "game/mission/ShieldObjective.h"

#include "game/player/PlayerHealth.h"

namespace Varnel::ObjectiveSystem
{

Engine::Event<float, float>& ShieldObjective::PoolEvent(PlayerHealth& health) const
{
    return health.OnPlayerShieldUpdated;
}

} // namespace Varnel::ObjectiveSystem
