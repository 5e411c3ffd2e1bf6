/*
 * Holds the latest cloud save report in one static place and raises OnChanged when its state
 * differs from the one before.
 */
#include "game/data/CloudSaveStatus.h"

namespace Varnel::Data
{

Engine::Event<const CloudSaveStatus::Report&> CloudSaveStatus::OnChanged;
CloudSaveStatus::Report CloudSaveStatus::m_Current;

void CloudSaveStatus::Set(const Report& report)
{
    // Compared before m_Current is overwritten. A report with the same state but another savedGame
    // or detail is stored without an event.
    const bool changed = report.state != m_Current.state;
    m_Current = report;
    if (changed)
    {
        OnChanged.Raise(m_Current);
    }
}

void CloudSaveStatus::Reset()
{
    m_Current = Report{};
}

const char* CloudSaveStatus::Message(State state)
{
    switch (state)
    {
    case State::Saved:
        return "";
    case State::Unreachable:
        return "CLOUD SAVE UNREACHABLE - PROGRESS IS KEPT ON THIS DEVICE";
    case State::Unreadable:
        return "CLOUD SAVE COULD NOT BE READ - A COPY IS KEPT ON THIS DEVICE";
    case State::Restored:
        return "PROGRESS RESTORED FROM THIS DEVICE";
    }
    return "";
}

} // namespace Varnel::Data
