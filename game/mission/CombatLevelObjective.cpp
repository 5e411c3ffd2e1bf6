/*
 * Sets the kill target from the level's difficulty before the shared combat setup; without a level
 * manager m_Target stays as it was.
 */
#include "game/mission/CombatLevelObjective.h"

#include "game/mission/LevelObjectives.h"

namespace Varnel::ObjectiveSystem
{

void CombatLevelObjective::Initialize()
{
    if (LevelObjectives::HasLevelManager())
    {
        m_Target = TargetFor(enemyCountMultiplier, LevelObjectives::Difficulty());
    }
    InitializeCombat();
}

} // namespace Varnel::ObjectiveSystem
