/*
 * Adds each frame's delta time to the progress and shows progress and target as time strings.
 * FollowFrames hooks Update to the gameplay manager's per-frame event, and each Update reports
 * progress.
 */
#include "game/mission/TimeObjective.h"

#include "engine/core/Time.h"
#include "game/core/MathUtility.h"
#include "game/mission/GameplayManager.h"

namespace Varnel::ObjectiveSystem
{

void TimeObjective::Update()
{
    SetProgress(Progress() + Engine::Time::DeltaTime());
}

void TimeObjective::SetProgress(float value)
{
    m_Progress = value;
    CallOnObjectiveProgressed();
}

std::string TimeObjective::ProgressDisplay() const
{
    return Utility::MathUtility::SecondsToTimeString(Progress());
}

std::string TimeObjective::TargetDisplay() const
{
    return Utility::MathUtility::SecondsToTimeString(Target());
}

void TimeObjective::FollowFrames()
{
    if (GameplayManager* gameplay = GameplayManager::Instance())
    {
        // Removed first, so a repeated call does not count each frame twice.
        gameplay->OnUpdateCalled.RemoveOwner(this);
        gameplay->OnUpdateCalled.Add([this] { Update(); }, this);
    }
}

} // namespace Varnel::ObjectiveSystem
