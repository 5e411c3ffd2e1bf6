/*
 * Holds the behaviour objectives share: progress is stored first and announced second, and the met
 * event follows when the target is reached. Subscribers therefore read the new value when they are
 * called.
 */
#include "game/mission/Objective.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <spdlog/fmt/fmt.h>

namespace Varnel::ObjectiveSystem
{

bool Objective::Met()
{
    // An override of Initialize has to set the flag, or each query would start the objective
    // afresh.
    if (!initialized)
    {
        Initialize();
    }
    return m_Progress >= m_Target;
}

void Objective::SetProgress(float value)
{
    m_Progress = value;
    CallOnObjectiveProgressed();
    if (m_Progress >= m_Target)
    {
        // Raised on each call at or past the target, not just the first, so subscribers must cope
        // with repeats.
        CallOnObjectiveMet();
    }
}

void Objective::SetCountedProgress(float value)
{
    // With a target of 10, 12 becomes 10 and 3.6 becomes 4. The inner max keeps the upper bound
    // from falling below 0, since std::clamp needs ordered bounds.
    m_Progress = std::nearbyint(std::clamp(value, 0.0f, std::max(0.0f, m_Target)));
    CallOnObjectiveProgressed();
    if (m_Progress >= m_Target)
    {
        CallOnObjectiveMet();
    }
}

std::string Objective::ProgressDisplay() const
{
    return fmt::format("{0}/{1}", General(Progress()), General(m_Target));
}

std::string Objective::TargetDisplay() const
{
    return General(m_Target);
}

void Objective::Reset()
{
    // The initialized flag stays set, so Met() alone will not restart the objective; the next
    // mission has to call Initialize().
    m_OnObjectiveFailed.Clear();
    m_OnObjectiveMet.Clear();
    m_OnObjectiveProgressed.Clear();
}

void Objective::CallOnObjectiveProgressed()
{
    m_OnObjectiveProgressed.Raise();
}
void Objective::CallOnObjectiveMet()
{
    m_OnObjectiveMet.Raise();
}
void Objective::CallOnObjectiveFailed()
{
    m_OnObjectiveFailed.Raise();
}

std::string Objective::General(float value)
{
    char buffer[32];
    // to_chars writes no terminator, so the string's end comes from the returned pointer.
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::string(buffer, result.ptr);
}

} // namespace Varnel::ObjectiveSystem
