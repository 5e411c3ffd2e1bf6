/*
 * Answers questions about the active level by walking from the level manager to its active scene
 * and on to the level, stopping at the first null. Nothing is cached, so a call reflects the
 * selection at that moment. A missing link yields null, an empty list, a difficulty of 1 or no
 * action, which lets callers run in a scene without a level manager.
 */
#include "game/mission/LevelObjectives.h"

#include "game/economy/Rewardable.h"
#include "game/levels/Level.h"
#include "game/levels/LevelManager.h"
#include "game/levels/LevelScene.h"
#include "game/mission/Objective.h"

namespace Varnel::ObjectiveSystem
{

namespace
{
Level* ActiveLevel()
{
    LevelManager* manager = LevelManager::Instance();
    return manager ? manager->ActiveLevel() : nullptr;
}
} // namespace

bool LevelObjectives::HasLevelManager()
{
    return LevelManager::Instance() != nullptr;
}

IObjective* LevelObjectives::Main()
{
    LevelManager* manager = LevelManager::Instance();
    LevelScene* scene = manager ? manager->ActiveScene() : nullptr;
    Level* level = scene ? scene->CurrentLevel() : nullptr;
    if (!level)
    {
        return nullptr;
    }
    // Boss levels take the scene's boss objective, which brings the bosses.
    if (level->type == LevelType::Boss)
    {
        // May be null when the scene has no boss objective set; there is no fall-back to the
        // level's main objective.
        return scene->bossObjective;
    }
    return level->mainObjective;
}

std::vector<IObjective*> LevelObjectives::Side()
{
    std::vector<IObjective*> sides;
    if (Level* level = ActiveLevel())
    {
        // Converts pointer by pointer, so the level's list may hold a type derived from
        // IObjective. The caller gets its own list, but the objectives stay shared.
        sides.assign(level->sideObjectives.begin(), level->sideObjectives.end());
    }
    return sides;
}

float LevelObjectives::Difficulty()
{
    LevelManager* manager = LevelManager::Instance();
    LevelScene* scene = manager ? manager->ActiveScene() : nullptr;
    return scene ? scene->difficulty() : 1.0f;
}

float LevelObjectives::LowestDifficulty()
{
    LevelManager* manager = LevelManager::Instance();
    return manager ? manager->LowestDifficulty() : 1.0f;
}

void LevelObjectives::RecordResult(int stars, int score)
{
    LevelManager* manager = LevelManager::Instance();
    LevelScene* scene = manager ? manager->ActiveScene() : nullptr;
    if (!scene)
    {
        return;
    }
    // Result first, rewards second, so that whatever reacts to a reward finds the result already
    // recorded.
    scene->UpdateSaveDataForCurrentLevel(stars, score);
    if (Level* level = scene->CurrentLevel())
    {
        for (Rewardable* reward : level->completeRewards)
        {
            if (reward)
            {
                reward->Receive();
            }
        }
    }
}

} // namespace Varnel::ObjectiveSystem
