#pragma once

#include <string>

#include "engine/core/Event.h"

namespace Varnel::Data
{

// What the player is told about the cloud save: the latest news of any saved game, and an
// event when it changes. Main thread only.
class CloudSaveStatus
{
public:
    enum class State
    {
        Saved,       // everything the game saved is in the cloud
        Unreachable, // a read or commit failed: progress is kept on this device and retried
        Unreadable,  // the cloud save could not be read (or was emptied); a copy was kept
        Restored     // the cloud save was lost and this device's copy was put back
    };

    struct Report
    {
        State state = State::Saved;
        std::string savedGame;
        std::string detail; // for the log: a path, a status name

        friend bool operator==(const Report&, const Report&) = default;
    };

    static const Report& Current() { return m_Current; }
    // Raises OnChanged when the state changes.
    static void Set(const Report& report);
    // Back to Saved without raising anything (a new run, tests).
    static void Reset();

    // The line shown to the player for a state ("" for Saved).
    static const char* Message(State state);

    static Engine::Event<const Report&> OnChanged;

private:
    static Report m_Current;
};

} // namespace Varnel::Data
