/*
 * Counts time up from 1 and raises the met event once the time has passed the target.
 */
#include "game/mission/MinimumTimeObjective.h"

#include <spdlog/fmt/fmt.h>

namespace Varnel::ObjectiveSystem
{

void MinimumTimeObjective::Initialize()
{
    FollowFrames();
    // Set directly, so the starting value is not announced.
    m_Progress = 1.0f;
    initialized = true;
}

void MinimumTimeObjective::SetProgress(float value)
{
    TimeObjective::SetProgress(value);
    // Strictly greater: with a target of 30, exactly 30 does not raise the event. Later calls past
    // the target raise it again.
    if (m_Progress > m_Target)
    {
        CallOnObjectiveMet();
    }
}

std::string MinimumTimeObjective::FullTargetDisplay() const
{
    return fmt::format("Minimum time to spend {0}", TargetDisplay());
}

} // namespace Varnel::ObjectiveSystem
