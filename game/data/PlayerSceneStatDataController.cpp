/*
 * Totals the results of the played scenes and records new ones in the live progress record. The
 * totals are summed afresh on each call, so they follow a record replaced by a load. Update finds
 * or makes the scene's entry, passes the result to it and saves.
 */
#include "game/data/PlayerSceneStatDataController.h"

#include <algorithm>
#include <numeric>

namespace Varnel::Data
{

namespace
{

template <typename Part> int SumOver(const std::vector<LevelSceneSaveData>& scenes, Part part)
{
    // Summing in 64 bits and clamping at the end avoids int overflow: two scores of 2,000,000,000
    // give 2,147,483,647.
    const long long total =
        std::accumulate(scenes.begin(), scenes.end(), 0LL,
                        [&](long long sum, const auto& scene) { return sum + part(scene); });
    return static_cast<int>(std::clamp<long long>(total, INT32_MIN, INT32_MAX));
}

} // namespace

int PlayerSceneStatDataController::TotalStars() const
{
    return SumOver(SaveData().PlayedScenes, [](const LevelSceneSaveData& scene) { return scene.stars(); });
}

int PlayerSceneStatDataController::TotalScore() const
{
    return SumOver(SaveData().PlayedScenes, [](const LevelSceneSaveData& scene) { return scene.score(); });
}

LevelSceneSaveData* PlayerSceneStatDataController::Get(const std::string& sceneId)
{
    std::vector<LevelSceneSaveData>& scenes = SaveData().PlayedScenes;
    const auto it = std::find_if(scenes.begin(), scenes.end(),
                                 [&](const LevelSceneSaveData& scene) { return scene.sceneId == sceneId; });
    return it == scenes.end() ? nullptr : &*it;
}

LevelSceneSaveData& PlayerSceneStatDataController::Update(const std::string& sceneId, int levelIndex,
                                                          int stars, int score)
{
    LevelSceneSaveData* scene = Get(sceneId);
    if (!scene)
    {
        // Growing the list may move its entries, so pointers and references obtained earlier must
        // not be used after this.
        scene = &SaveData().PlayedScenes.emplace_back(sceneId);
    }
    scene->AddData(levelIndex, stars, score);
    Save();
    // Save never replaces the record, so the entry is still the one in the list.
    return *scene;
}

} // namespace Varnel::Data
