/*
 * Settles the kill target before the shared combat set-up runs; the authored target stands unless
 * computing it is asked for and a level manager exists.
 */
#include "game/mission/KillCountObjective.h"

#include "game/mission/LevelObjectives.h"

namespace Varnel::ObjectiveSystem
{

void KillCountObjective::Initialize()
{
    if (computeTargetByLevel && LevelObjectives::HasLevelManager())
    {
        m_Target = TargetFor(enemyCountMultiplier, LevelObjectives::Difficulty());
    }
    InitializeCombat();
}

} // namespace Varnel::ObjectiveSystem
