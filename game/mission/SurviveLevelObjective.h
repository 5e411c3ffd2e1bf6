#pragma once

#include "game/mission/ExploreObjective.h"

namespace Varnel::ObjectiveSystem
{

// Survival missions: ceiling(3 * sqrt(6.25 * d)) course pieces.
class SurviveLevelObjective : public ExploreObjective
{
public:
    void Initialize() override;
    static float TargetFor(float difficulty);
};

} // namespace Varnel::ObjectiveSystem
