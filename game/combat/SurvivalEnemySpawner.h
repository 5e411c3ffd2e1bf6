#pragma once

#include "game/combat/EnemySpawner.h"

namespace Varnel::Combat
{

// The enemies of a survival mission: every death replaced, with no limit, until the main
// objective is met.
class SurvivalEnemySpawner : public EnemySpawner
{
public:
    using EnemySpawner::Spawn;

    // A side at random; unless the main objective is met, one enemy at the player's x and
    // height at that distance. Nothing is counted.
    void Spawn() override;
};

} // namespace Varnel::Combat
