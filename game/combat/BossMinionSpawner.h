#pragma once

#include "game/combat/EnemyGroupSpawner.h"

namespace Varnel::Combat
{

// The minions of a boss mission: a group at start, each death replaced, up to a total
// that grows with the difficulty.
class BossMinionSpawner : public EnemyGroupSpawner
{
public:
    using EnemyGroupSpawner::Spawn;

    BossMinionSpawner()
    {
        groupSize = 3;
        totalCount = 6;
    }

    // A side at random; then, below totalCount, one minion straight behind or ahead of the
    // player. Counted whether or not one was left.
    void Spawn() override;

protected:
    // The pool; with a difficulty d, totalCount = ceil(sqrt(6.25 d) x 4); a group.
    void OnStart() override;
};

} // namespace Varnel::Combat
