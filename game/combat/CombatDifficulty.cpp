/*
 * Reads the difficulty afresh on each call from the level manager's active scene, and gives none
 * when either is absent.
 */
#include "game/combat/CombatDifficulty.h"

#include "game/levels/LevelManager.h"
#include "game/levels/LevelScene.h"

namespace Varnel::Combat
{

std::optional<float> CombatDifficulty::Active()
{
    LevelManager* levels = LevelManager::Instance();
    LevelScene* scene = levels ? levels->ActiveScene() : nullptr;
    if (!scene)
    {
        return std::nullopt;
    }
    return scene->difficulty();
}

} // namespace Varnel::Combat
