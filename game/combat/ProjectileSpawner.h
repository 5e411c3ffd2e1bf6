#pragma once

#include "game/combat/Projectile.h"
#include "game/core/Spawner.h"

namespace Varnel::Combat
{

// The scene's one pool of missiles. It never creates any during a mission: the pool size
// per template caps how many of each kind are in the air, and a shooter that finds none
// free does not fire.
class ProjectileSpawner : public Spawner<Projectile>
{
public:
    // The first pooled projectile of that kind that is not in flight; none when all are.
    Projectile* GetProjectileToFire(ProjectileName id);
    // How many of that kind are free now (the player's missile meter shows it).
    int FreeCount(ProjectileName id) const;

    // Awake: the pool is made here rather than at Start, so shooters that start in the
    // same frame find missiles at once.
    void Awake() override;

protected:
    // The pool is warmed: a missile's first launch then wakes nothing (its sound player and
    // effects have awoken already) and allocates nothing.
    void OnStart() override;
};

} // namespace Varnel::Combat
