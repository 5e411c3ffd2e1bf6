/*
 * Combines a scene's authored values with the player's saved progress to answer how hard it is,
 * whether it is open and whether it is finished. The current level index is the only state that
 * moves during play, and it also picks the level that a result is saved under. Progress is fetched
 * from the save controller on each question, so nothing here needs refreshing after a save.
 */
#include "game/levels/LevelScene.h"
#include "engine/core/TextCase.h"

#include <algorithm>
#include <cctype>

#include "game/data/PlayerSaveDataController.h"
#include "game/data/PlayerSceneStatDataController.h"

namespace Varnel
{

std::string LevelScene::Name() const
{
    return Engine::ToUpper(m_Title);
}

float LevelScene::difficulty() const
{
    const bool campaign = missionType == LevelMissionType::Campaign;
    if (campaign || !Data::PlayerSaveDataController::Instance().Ready())
    {
        // With a base of 1.0 and 0.2 per level, index 3 gives 1.6. This sum is not clamped.
        return m_difficulty + difficultyDistribution * static_cast<float>(m_CurrentLevelIndex);
    }
    const auto played = Data::PlayerSceneStatDataController::Instance().PlayedScenes().size();
    // 30 scenes played give 15. With none or one played the lower bound of 1 applies.
    return std::clamp(static_cast<float>(played) * 0.5f, 1.0f, 60.0f);
}

void LevelScene::SetDifficulty(float value)
{
    m_difficulty = std::clamp(value, 0.5f, 60.0f);
}

void LevelScene::SetCurrentLevelIndex(int index)
{
    // With no levels the upper bound (-1) loses to the lower one.
    m_CurrentLevelIndex = std::max(0, std::min(index, LevelCount() - 1));
}

Level* LevelScene::CurrentLevel()
{
    // The index is not checked here. SetCurrentLevelIndex keeps it in range, so call that again
    // after shortening levels.
    return levels.empty() ? nullptr : &levels[static_cast<std::size_t>(m_CurrentLevelIndex)];
}

const Level* LevelScene::CurrentLevel() const
{
    return levels.empty() ? nullptr : &levels[static_cast<std::size_t>(m_CurrentLevelIndex)];
}

Data::LevelSceneSaveData* LevelScene::SaveData() const
{
    return Data::PlayerSceneStatDataController::Instance().Get(m_Id);
}

bool LevelScene::OnLastLevel() const
{
    return m_CurrentLevelIndex < 0 || m_CurrentLevelIndex >= LevelCount() - 1;
}

bool LevelScene::Unlocked() const
{
    return Data::PlayerSceneStatDataController::Instance().TotalStars() >= starsToUnlock;
}

bool LevelScene::Completed() const
{
    if (!Unlocked())
    {
        return false;
    }
    const Data::LevelSceneSaveData* record = SaveData();
    // A scene with five levels needs a highest index of 4. Without a record it is not completed,
    // even when unlocked.
    return record && record->highestLevelIndex >= LevelCount() - 1;
}

void LevelScene::UpdateSaveDataForCurrentLevel(int stars, int score)
{
    // The result goes to the current index, so call this before moving on to the next level.
    Data::PlayerSceneStatDataController::Instance().Update(m_Id, m_CurrentLevelIndex, stars, score);
}

} // namespace Varnel
