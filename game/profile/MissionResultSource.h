#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "game/profile/MissionResult.h"

namespace Varnel::Profile
{

// Where the profile hears about the running mission without knowing the mission run. The
// mission run sets both providers once at start-up; they answer none / an empty result
// while no mission runs, and so do empty providers (menus, tests).
class MissionResultSource
{
public:
    // The running mission's win announcement, raised after the result was stored.
    inline static std::function<Engine::Event<>*()> LevelCompletedProvider;
    inline static std::function<MissionResult()> ResultProvider;

    static Engine::Event<>* LevelCompleted()
    {
        return LevelCompletedProvider ? LevelCompletedProvider() : nullptr;
    }
    static bool InMission() { return LevelCompleted() != nullptr; }
    static MissionResult Current() { return ResultProvider ? ResultProvider() : MissionResult{}; }
};

} // namespace Varnel::Profile
