#pragma once

#include <functional>

#include "game/combat/IMainObjective.h"

namespace Varnel::Combat
{

// Where the enemy spawners find the mission's main objective. The mission run sets the
// provider once at start-up; it answers none while no mission runs or the mission has no
// main objective, and so does an empty provider (tests, menus).
class MainObjectiveSource
{
public:
    inline static std::function<IMainObjective*()> Provider;

    static IMainObjective* Current() { return Provider ? Provider() : nullptr; }
};

} // namespace Varnel::Combat
