#pragma once

#include "game/mission/ExploreObjective.h"

namespace Varnel::ObjectiveSystem
{

// Exploration missions: floor(2 * sqrt(6.25 * d)) course pieces.
class ExploreLevelObjective : public ExploreObjective
{
public:
    void Initialize() override;
    static float TargetFor(float difficulty);
};

} // namespace Varnel::ObjectiveSystem
