/*
 * Sets a time limit from the scene's difficulty and counts as met while the elapsed time is within
 * it.
 */
#include "game/mission/MaximumTimeObjective.h"

#include <cmath>

#include <spdlog/fmt/fmt.h>

#include "game/mission/LevelObjectives.h"

namespace Varnel::ObjectiveSystem
{

float MaximumTimeObjective::TargetFor(float difficulty)
{
    // Difficulty 1 gives 40 seconds, 2 gives 14 + 30 = 44 and 4 gives 50.
    return std::floor(std::sqrt(difficulty) * 10.0f) + 30.0f;
}

void MaximumTimeObjective::Initialize()
{
    FollowFrames();
    if (LevelObjectives::HasLevelManager())
    {
        m_Target = TargetFor(LevelObjectives::Difficulty());
    }
    // The target is already in place here, so whatever reacts to the new progress compares it with
    // this mission's limit.
    SetProgress(0.0f);
    initialized = true;
}

bool MaximumTimeObjective::Met()
{
    if (!initialized)
    {
        Initialize();
    }
    return m_Progress <= m_Target;
}

std::string MaximumTimeObjective::FullTargetDisplay() const
{
    return fmt::format("Complete the mission in {0}", TargetDisplay());
}

} // namespace Varnel::ObjectiveSystem
