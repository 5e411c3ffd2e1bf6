/*
 * Fills one list entry from a level scene and its save record, then waits for a click. SetData
 * works out both the progress text and levelIndex, and HandleOnClick later passes that index to
 * the level manager with the scene. Each widget is optional and is skipped when null.
 */
#include "game/levels/SelectScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/LevelSceneSaveData.h"
#include "game/data/PlayerSceneStatDataController.h"
#include "game/levels/LevelManager.h"

namespace Varnel
{

Engine::Button* SelectScene::Btn()
{
    if (!button)
    {
        button = GetComponent<Engine::Button>();
    }
    return button;
}

void SelectScene::SetData(LevelScene* levelScene)
{
    scene = levelScene;
    if (!scene)
    {
        return;
    }
    const int n = scene->LevelCount();
    const Data::LevelSceneSaveData* record = scene->SaveData();
    std::string progress;
    if (!record)
    {
        levelIndex = 0;
        progress = "0 / " + std::to_string(n);
    }
    else if (record->highestLevelIndex < n - 1)
    {
        // With 6 levels and a highest index of 2, the entry starts at index 3 and shows "3 / 6". A
        // highest index of 5 is the last level and takes the branch below.
        levelIndex = record->highestLevelIndex + 1;
        progress = std::to_string(record->highestLevelIndex + 1) + " / " + std::to_string(n);
    }
    else
    {
        levelIndex = 0; // finished: replay from the start
        progress = std::to_string(n) + " / " + std::to_string(n);
    }
    if (missionCount)
    {
        missionCount->SetText(progress);
    }
    if (Engine::Button* pressed = Btn())
    {
        pressed->onClick.Add([this] { HandleOnClick(); }, this);
    }
    // Without a level manager the progress text and click handler are already set, but pictures,
    // stars and name stay as authored.
    if (!LevelManager::Instance())
    {
        return;
    }
    if (icon)
    {
        icon->sprite = scene->levelSceneImage;
    }
    if (wallpaper)
    {
        wallpaper->sprite = scene->levelSceneWallpaper;
        wallpaper->color = scene->levelShade;
    }
    if (starsToUnlock)
    {
        // Only shown for a locked scene: a price of 20 with 14 stars held gives 6.
        const int missing =
            scene->starsToUnlock - Data::PlayerSceneStatDataController::Instance().TotalStars();
        starsToUnlock->SetText(std::to_string(scene->Unlocked() ? (record ? record->stars() : 0) : missing));
    }
    if (nameLabel)
    {
        nameLabel->SetText(scene->Name());
    }
}

void SelectScene::HandleOnClick()
{
    if (LevelManager* levels = LevelManager::Instance(); levels && scene)
    {
        levels->SetScene(scene, levelIndex);
    }
}

void SelectScene::RemapReferences(const Engine::ReferenceMap& map)
{
    map.Remap(icon);
    map.Remap(wallpaper);
    map.Remap(starsToUnlock);
    map.Remap(nameLabel);
    map.Remap(missionCount);
    // `scene` is not remapped; SetData assigns it.
    map.Remap(button);
}

} // namespace Varnel
