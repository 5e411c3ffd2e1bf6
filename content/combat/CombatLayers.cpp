#include "content/combat/CombatLayers.h"

#include <initializer_list>

#include "engine/physics/PhysicsWorld.h"

namespace Varnel::Content
{

void CombatLayers::Apply()
{
    Engine::PhysicsWorld& physics = Engine::PhysicsWorld::Instance();
    physics.ResetLayerCollisions();
    const auto never = [&physics](int layer, std::initializer_list<int> others)
    {
        for (int other : others)
        {
            physics.SetLayersCollide(layer, other, false);
        }
    };
    // The gate, midpoints, doors and disablers are for the player's jet alone.
    never(CourseTrigger, {CourseTrigger, PlayerProjectile, EnemyProjectile, Enemy, Friendly, Sensor});
    never(PlayerProjectile, {Player, Friendly, PlayerProjectile, EnemyProjectile, Sensor});
    never(EnemyProjectile, {Enemy, EnemyProjectile, Sensor});
    // Sensors and probes only feel the course's solids.
    never(Sensor, {Sensor, Player, Enemy, Friendly});
    // AI jets fly through scenery and each other without effect; sparing the pairs keeps
    // the broadphase small.
    never(Enemy, {Default, Enemy, Friendly});
    never(Friendly, {Default, Friendly, Player});
}

} // namespace Varnel::Content
