#pragma once

#include "game/mission/CombatObjective.h"

namespace Varnel::ObjectiveSystem
{

// A kill count as a side objective: the authored target, or the combat missions' target
// when computeTargetByLevel is set.
class KillCountObjective : public CombatObjective
{
public:
    // Authored.
    bool computeTargetByLevel = false;
    float enemyCountMultiplier = 1.0f;

    void Initialize() override;
};

} // namespace Varnel::ObjectiveSystem
