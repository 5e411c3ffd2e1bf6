/*
 * Turns the AI manager's kill announcements into progress steps and supplies the kill-target
 * formula for level-dependent objectives; without an AI manager the progress still starts at 0.
 */
#include "game/mission/CombatObjective.h"

#include <cmath>

#include <spdlog/fmt/fmt.h>

#include "game/combat/AIManager.h"

namespace Varnel::ObjectiveSystem
{

float CombatObjective::TargetFor(float enemyCountMultiplier, float difficulty)
{
    // Rounds up: multiplier 1 at difficulty 2 gives 2 x 3.54 = 7.07, so 8 kills.
    return std::ceil(2.0f * enemyCountMultiplier * std::sqrt(6.25f * difficulty));
}

void CombatObjective::InitializeCombat()
{
    if (Combat::AIManager* ai = Combat::AIManager::Instance())
    {
        // A second initialisation in the same mission must not count each kill twice.
        ai->OnEnemyAIKilled.RemoveOwner(this);
        ai->OnEnemyAIKilled.Add([this] { Update(); }, this);
    }
    SetProgress(0.0f);
    initialized = true;
}

std::string CombatObjective::FullTargetDisplay() const
{
    return fmt::format("Defeat {0} enemies", TargetDisplay());
}

} // namespace Varnel::ObjectiveSystem
