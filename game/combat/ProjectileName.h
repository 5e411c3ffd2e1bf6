#pragma once

namespace Varnel::Combat
{

// The kind of a pooled missile; a shooter asks the projectile spawner for a free one of
// its kind. The values are stable: content files name them.
enum class ProjectileName
{
    DefaultMissile = 0,
    EnemyMissile = 1,
    PlayerMissile = 2,
    FriendlyMissile = 3,
    BossMissile = 4,
};

} // namespace Varnel::Combat
