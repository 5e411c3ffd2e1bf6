/*
 * Turns the base objective's goal into an upper limit by replacing both the test in Met and the
 * announcements made by SetProgress.
 */
#pragma once

#include "game/mission/Objective.h"

namespace Varnel::ObjectiveSystem
{

// At most `target` revives in the mission.
class MaximumRevivesObjective : public Objective
{
public:
    void Initialize() override;
    // Goes through SetProgress rather than changing the field, so that each revive is announced.
    void Update() override { SetProgress(Progress() + 1.0f); }
    void SetProgress(float value) override;
    bool Met() override;
    std::string ProgressDisplay() const override;
    std::string TargetDisplay() const override;
    std::string FullTargetDisplay() const override;
};

} // namespace Varnel::ObjectiveSystem
