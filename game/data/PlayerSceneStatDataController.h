#pragma once

#include <string>
#include <vector>

#include "game/data/PlayerSaveDataSubcontrollerBase.h"

namespace Varnel::Data
{

// The best mission results per scene and level; TotalScore is the player's lifetime score.
class PlayerSceneStatDataController : public PlayerSaveDataSubcontrollerBase<PlayerSceneStatDataController>
{
public:
    const std::vector<LevelSceneSaveData>& PlayedScenes() const { return SaveData().PlayedScenes; }
    void SetPlayedScenes(std::vector<LevelSceneSaveData> scenes)
    {
        SaveData().PlayedScenes = std::move(scenes);
    }

    int TotalStars() const;
    int TotalScore() const;

    // The first entry of the scene, or null.
    LevelSceneSaveData* Get(const std::string& sceneId);
    bool Has(const std::string& sceneId) { return Get(sceneId) != nullptr; }
    // Keeps the best result of the level (making the scene's entry if needed); saves.
    LevelSceneSaveData& Update(const std::string& sceneId, int levelIndex, int stars, int score);

    // Empties the list; does not save.
    void Reset() override { SaveData().PlayedScenes.clear(); }

private:
    friend class PlayerSaveDataSubcontrollerBase<PlayerSceneStatDataController>;
    PlayerSceneStatDataController() = default;
};

} // namespace Varnel::Data
