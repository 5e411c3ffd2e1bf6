/*
 * Lends out pooled missiles by kind: a projectile counts as free while its own object is switched
 * off, and nothing is reserved here, so two requests without an activation between them return the
 * same one.
 */
#include "game/combat/ProjectileSpawner.h"

namespace Varnel::Combat
{

void ProjectileSpawner::Awake()
{
    PreparePool();
}

void ProjectileSpawner::OnStart()
{
    Spawner<Projectile>::OnStart();
    StartSequence(WarmUpPool());
}

Projectile* ProjectileSpawner::GetProjectileToFire(ProjectileName id)
{
    PreparePool();
    for (Projectile* each : Engine::LivePointers(instancePool))
    {
        if (each->id == id && !each->GetGameObject().ActiveSelf())
        {
            return each;
        }
    }
    return nullptr;
}

int ProjectileSpawner::FreeCount(ProjectileName id) const
{
    int free = 0;
    for (const Projectile* each : Engine::LivePointers(instancePool))
    {
        free += each->id == id && !each->GetGameObject().ActiveSelf() ? 1 : 0;
    }
    return free;
}

} // namespace Varnel::Combat
