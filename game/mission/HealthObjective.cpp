/*
 * Supplies the player's health event to PoolObjective, which leaves the choice of pool to its
 * subclasses.
 */
#include "game/mission/HealthObjective.h"

#include "game/player/PlayerHealth.h"

namespace Varnel::ObjectiveSystem
{

Engine::Event<float, float>& HealthObjective::PoolEvent(PlayerHealth& health) const
{
    return health.OnPlayerHealthUpdated;
}

} // namespace Varnel::ObjectiveSystem
