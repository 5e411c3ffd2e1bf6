/*
 * Ties scene names to the functions that build them. Menu and profile screens are registered one
 * by one, mission scenes from the entries of the level catalogue's library. Registering builds
 * nothing; a builder runs when its scene is loaded, so this has to happen before the first load.
 */
#include "content/scenes/SceneRegistry.h"

#include "content/course/LevelCatalogue.h"
#include "content/scenes/MissionContent.h"
#include "content/scenes/MissionScene.h"
#include "content/scenes/ProfileScenes.h"
#include "content/scenes/ShopBuild.h"
#include "engine/core/SceneManager.h"
#include "game/core/SceneNames.h"
#include "game/levels/LevelSceneLibrary.h"

namespace Varnel::Content
{

// Defined in the same namespace elsewhere; the signatures must match exactly, or linking fails.
void BuildMainMenuScene();
void BuildHangarScene();

void RegisterScenes()
{
    MissionContent::Load();
    Engine::SceneManager::Register(SceneNamesExtension::ToValueString(SceneNames::MainMenu),
                                   BuildMainMenuScene);
    Engine::SceneManager::Register(SceneNamesExtension::ToValueString(SceneNames::Hangar), BuildHangarScene);
    Engine::SceneManager::Register(SceneNamesExtension::ToValueString(SceneNames::Shop), BuildShopScene);
    Engine::SceneManager::Register(SceneNamesExtension::ToValueString(SceneNames::Profile),
                                   BuildProfileScene);
    Engine::SceneManager::Register(SceneNamesExtension::ToValueString(SceneNames::Achievements),
                                   BuildAchievementsScene);
    Engine::SceneManager::Register(SceneNamesExtension::ToValueString(SceneNames::Leaderboards),
                                   BuildLeaderboardsScene);
    // Every mission scene the catalogue can ask for: one per world and mission type.
    const LevelSceneLibrary* library = LevelCatalogue::Instance().SceneLibrary();
    // Without a library only the mission scenes are left out; the screens above are already
    // registered.
    if (!library)
    {
        return;
    }
    for (const LevelSceneName& entry : library->entries)
    {
        const LevelSceneType world = entry.sceneType;
        const LevelType type = entry.levelType;
        // World and type are captured by value, because the builder runs long after this loop's
        // `entry` is gone.
        Engine::SceneManager::Register(entry.levelSceneName,
                                       [world, type] { BuildMissionScene(world, type); });
    }
}

} // namespace Varnel::Content
