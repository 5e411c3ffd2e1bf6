/*
 * Answers lookups by position, by pointer and by succession from one ordered list, so the order of
 * that list alone decides which scene follows which.
 */
#include "game/levels/LevelLibrary.h"

#include <algorithm>

#include "game/levels/LevelScene.h"

namespace Varnel
{

LevelScene* LevelLibrary::GetScene(int index) const
{
    if (index < 0 || index >= Count())
    {
        return nullptr;
    }
    return scenes[static_cast<std::size_t>(index)];
}

int LevelLibrary::GetSceneIndex(const LevelScene* scene) const
{
    const auto found = std::find(scenes.begin(), scenes.end(), scene);
    return found == scenes.end() || !scene ? -1 : static_cast<int>(found - scenes.begin());
}

LevelScene* LevelLibrary::GetSceneAfter(const LevelScene* scene) const
{
    if (scenes.empty())
    {
        return nullptr;
    }
    const int index = GetSceneIndex(scene);
    // With three scenes, index 2 gives (2 + 1) % 3 = 0, so the last scene leads back to the first.
    return index < 0 ? FirstScene() : GetScene((index + 1) % Count());
}

} // namespace Varnel
