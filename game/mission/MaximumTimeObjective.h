#pragma once

#include "game/mission/TimeObjective.h"

namespace Varnel::ObjectiveSystem
{

// Finish within floor(10 * sqrt(d)) + 30 seconds (the authored target without a level).
// The clock runs from the mission's start, not from the start gate.
class MaximumTimeObjective : public TimeObjective
{
public:
    void Initialize() override;
    bool Met() override;
    std::string FullTargetDisplay() const override;
    static float TargetFor(float difficulty);
};

} // namespace Varnel::ObjectiveSystem
