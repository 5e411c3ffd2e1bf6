#pragma once

#include "game/core/LevelType.h"

namespace Varnel
{

// One mission inside a level scene.
class Level
{
public:
    LevelType type = LevelType::Exploration;
};

} // namespace Varnel
