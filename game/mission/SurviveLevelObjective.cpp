/*
 * Derives the target from the level's difficulty, then hands over to the explore initialisation.
 */
#include "game/mission/SurviveLevelObjective.h"

#include <cmath>

#include "game/mission/LevelObjectives.h"

namespace Varnel::ObjectiveSystem
{

float SurviveLevelObjective::TargetFor(float difficulty)
{
    // Difficulty 1 gives 3 * 2.5 = 7.5, rounded up to 8.
    return std::ceil(3.0f * std::sqrt(6.25f * difficulty));
}

void SurviveLevelObjective::Initialize()
{
    if (LevelObjectives::HasLevelManager())
    {
        m_Target = TargetFor(LevelObjectives::Difficulty());
    }
    InitializeExplore();
}

} // namespace Varnel::ObjectiveSystem
