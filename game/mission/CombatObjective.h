#pragma once

#include <string>

#include "game/mission/Objective.h"

namespace Varnel::ObjectiveSystem
{

// Counts enemies killed, up to the target.
class CombatObjective : public Objective
{
public:
    void Initialize() override { InitializeCombat(); }
    void Update() override { SetProgress(Progress() + 1.0f); }
    void SetProgress(float value) override { SetCountedProgress(value); }
    std::string FullTargetDisplay() const override;

    // The level-dependent kill count: ceiling(2 x multiplier x sqrt(6.25 x d)).
    static float TargetFor(float enemyCountMultiplier, float difficulty);

protected:
    // Each kill the mission's AI manager announces is one step; progress back to 0.
    void InitializeCombat();
};

} // namespace Varnel::ObjectiveSystem
