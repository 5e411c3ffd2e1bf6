#pragma once

#include <string>

#include "game/core/LevelType.h"
#include "game/levels/LevelSceneType.h"

namespace Varnel
{

// Which scene file plays a mission type in a world.
struct LevelSceneName
{
    std::string levelSceneName; // a scene path
    LevelType levelType = LevelType::Exploration;
    LevelSceneType sceneType = LevelSceneType::Aquatic;
};

} // namespace Varnel
