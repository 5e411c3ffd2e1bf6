/*
 * Counts revives and stays met while the count is at or below the target, the reverse of the base
 * class's test. A revive event goes through Update to SetProgress.
 */
#include "game/mission/MaximumRevivesObjective.h"

#include <cmath>

#include <spdlog/fmt/fmt.h>

#include "game/mission/GameplayManager.h"

namespace Varnel::ObjectiveSystem
{

void MaximumRevivesObjective::Initialize()
{
    if (GameplayManager* gameplay = GameplayManager::Instance())
    {
        // Objectives are initialised again for each mission; without this removal a second handler
        // would count every revive twice.
        gameplay->OnGameRevive.RemoveOwner(this);
        gameplay->OnGameRevive.Add([this] { Update(); }, this);
    }
    SetProgress(0.0f);
    initialized = true;
}

// Raises no met event: zero revives already satisfies the limit, and a later revive can still
// break it.
void MaximumRevivesObjective::SetProgress(float value)
{
    m_Progress = value;
    CallOnObjectiveProgressed();
}

bool MaximumRevivesObjective::Met()
{
    if (!initialized)
    {
        Initialize();
    }
    // With a target of 2 the second revive still passes and the third does not.
    return m_Progress <= m_Target;
}

std::string MaximumRevivesObjective::ProgressDisplay() const
{
    return std::to_string(static_cast<int>(std::nearbyint(Progress())));
}

std::string MaximumRevivesObjective::TargetDisplay() const
{
    return std::to_string(static_cast<int>(std::nearbyint(Target())));
}

std::string MaximumRevivesObjective::FullTargetDisplay() const
{
    return fmt::format("Maximum {0} revives", TargetDisplay());
}

} // namespace Varnel::ObjectiveSystem
