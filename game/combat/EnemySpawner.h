#pragma once

#include "game/combat/EnemyGroupSpawner.h"

namespace Varnel::Combat
{

// The enemies of a combat mission: a group at start, each death replaced, until as many
// have been spawned as the main objective asks for.
class EnemySpawner : public EnemyGroupSpawner
{
public:
    using EnemyGroupSpawner::Spawn;

    // A side at random; then, below totalCount, one enemy at the player's height at that
    // distance and a random whole x in [-5, 4]. Counted whether or not one was left.
    void Spawn() override;

    // Spread of the random x, whole units: [-SideSpread, SideSpread - 1].
    static constexpr int SideSpread = 5;

protected:
    // The pool; totalCount from the main objective's target (fraction dropped); a group.
    void OnStart() override;
};

} // namespace Varnel::Combat
