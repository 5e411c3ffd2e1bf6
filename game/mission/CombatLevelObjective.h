#pragma once

#include "game/mission/CombatObjective.h"

namespace Varnel::ObjectiveSystem
{

// Combat missions: the kill count grows with the square root of the difficulty.
class CombatLevelObjective : public CombatObjective
{
public:
    float enemyCountMultiplier = 1.0f; // authored

    void Initialize() override;
};

} // namespace Varnel::ObjectiveSystem
