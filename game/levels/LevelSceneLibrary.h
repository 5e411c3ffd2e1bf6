#pragma once

#include <string>
#include <vector>

#include "engine/core/DataAsset.h"
#include "game/levels/LevelSceneName.h"

namespace Varnel
{

// The map from mission type x world to the scene file.
class LevelSceneLibrary : public Engine::DataAsset
{
public:
    std::vector<LevelSceneName> entries;

    // The first matching entry's path; empty (with a log line) when none matches.
    std::string GetLevelSceneName(LevelType levelType, LevelSceneType sceneType) const;
};

} // namespace Varnel
