#pragma once

#include "engine/core/Event.h"

namespace Varnel
{

// The player's performance level as the root applies it to the screen (frame rate, the 3D
// view's resolution); the settings own and store it.
class IPerformanceLevel
{
public:
    enum Levels
    {
        Low = 0,
        Medium = 1,
        High = 2
    };

    virtual ~IPerformanceLevel() = default;
    virtual int Level() const = 0;
    // Raised with the new level.
    virtual Engine::Event<int>& LevelChanged() = 0;
};

} // namespace Varnel
