/*
 * Derives the distance target from the level's difficulty before the shared explore setup; without
 * a level manager m_Target stays unchanged.
 */
#include "game/mission/ExploreLevelObjective.h"

#include <cmath>

#include "game/mission/LevelObjectives.h"

namespace Varnel::ObjectiveSystem
{

float ExploreLevelObjective::TargetFor(float difficulty)
{
    // Rounds down: difficulty 2 gives 7.07, so 7 pieces.
    return std::floor(2.0f * std::sqrt(6.25f * difficulty));
}

void ExploreLevelObjective::Initialize()
{
    if (LevelObjectives::HasLevelManager())
    {
        m_Target = TargetFor(LevelObjectives::Difficulty());
    }
    InitializeExplore();
}

} // namespace Varnel::ObjectiveSystem
