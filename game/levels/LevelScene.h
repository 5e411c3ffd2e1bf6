#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/DataAsset.h"
#include "game/levels/Level.h"
#include "game/levels/LevelMissionType.h"
#include "game/levels/LevelSceneType.h"

namespace Varnel
{

class ScenePieceLibrary;
namespace Data
{
struct LevelSceneSaveData;
}
namespace ObjectiveSystem
{
class Objective;
}

// One themed world entry of the campaign with its ordered levels. Progress is never kept
// here: every question about it goes to the scene-statistics save controller by m_Id.
class LevelScene : public Engine::DataAsset
{
public:
    LevelScene() { levels.resize(5); }

    std::string m_Id; // GUID text, the key of the scene's save record
    std::string m_Title = "Tutorial";
    std::string levelSceneImage;     // sprite name for the selection screens
    std::string levelSceneWallpaper; // sprite name for the themed backgrounds
    std::string flavorText;
    LevelSceneType type = LevelSceneType::Aquatic;
    LevelMissionType missionType = LevelMissionType::Campaign;
    Engine::Color levelShade = Engine::Color::White(); // tint of the mission scene
    std::vector<Level> levels;
    ScenePieceLibrary* scenePieceLibrary = nullptr;
    float m_difficulty = 1.0f;
    float difficultyDistribution = 0.2f;                 // added per level index
    int starsToUnlock = 0;                               // the player's total stars needed
    ObjectiveSystem::Objective* bossObjective = nullptr; // boss levels' main objective

    const std::string& Id() const { return m_Id; }
    // The title in upper case.
    std::string Name() const;
    void SetName(const std::string& title) { m_Title = title; }

    // Campaign (or before the save is ready): grows with the level index. Daily and
    // weekly: from the number of scenes played, in [1, 60].
    float difficulty() const;
    // Clamped to [0.5, 60].
    void SetDifficulty(float value);

    int CurrentLevelIndex() const { return m_CurrentLevelIndex; }
    // Clamped to [0, levels - 1].
    void SetCurrentLevelIndex(int index);
    // None when the scene has no levels.
    Level* CurrentLevel();
    const Level* CurrentLevel() const;
    int LevelCount() const { return static_cast<int>(levels.size()); }

    // None when the scene was never played.
    Data::LevelSceneSaveData* SaveData() const;
    bool OnLastLevel() const;
    bool Unlocked() const;
    bool Completed() const;
    void SetNextLevel() { SetCurrentLevelIndex(m_CurrentLevelIndex + 1); }
    // Keeps the best stars and score of the current level and saves.
    void UpdateSaveDataForCurrentLevel(int stars, int score);

    bool operator==(const LevelScene& other) const { return type == other.type && m_Id == other.m_Id; }

private:
    int m_CurrentLevelIndex = 0;
};

} // namespace Varnel

template <> struct std::hash<Varnel::LevelScene>
{
    std::size_t operator()(const Varnel::LevelScene& scene) const noexcept
    {
        return std::hash<std::string>{}(scene.m_Id);
    }
};
