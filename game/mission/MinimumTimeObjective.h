#pragma once

#include "game/mission/TimeObjective.h"

namespace Varnel::ObjectiveSystem
{

// Spend at least `target` seconds in the mission; the count starts at 1.
class MinimumTimeObjective : public TimeObjective
{
public:
    void Initialize() override;
    void SetProgress(float value) override;
    std::string FullTargetDisplay() const override;
};

} // namespace Varnel::ObjectiveSystem
