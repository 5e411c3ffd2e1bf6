#include "game/levels/LevelSceneLibrary.h"

#include "engine/core/Log.h"

namespace Varnel
{

std::string LevelSceneLibrary::GetLevelSceneName(LevelType levelType, LevelSceneType sceneType) const
{
    for (const LevelSceneName& entry : entries)
    {
        if (entry.levelType == levelType && entry.sceneType == sceneType)
        {
            return entry.levelSceneName;
        }
    }
    // A content error: no mission of this kind can be loaded in this world.
    Engine::Log::Error("No scene for {0} missions in the {1} world", LevelTypeExtension::Name(levelType),
                       LevelSceneTypeExtension::Name(sceneType));
    return {};
}

} // namespace Varnel
