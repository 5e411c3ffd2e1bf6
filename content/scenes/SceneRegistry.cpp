#include "content/scenes/SceneRegistry.h"

#include "content/scenes/MissionContent.h"
#include "content/scenes/MissionScene.h"
#include "engine/core/SceneManager.h"
#include "game/core/SceneNames.h"

namespace Varnel::Content
{

void BuildMainMenuScene();

void RegisterScenes()
{
    MissionContent::Load();
    auto path = [](SceneNames name) { return SceneNamesExtension::ToValueString(name); };
    Engine::SceneManager::Register(path(SceneNames::MainMenu), BuildMainMenuScene);
    const struct
    {
        SceneNames scene;
        LevelSceneType world;
    } missions[] = {
        {SceneNames::AquaExploration, LevelSceneType::Aquatic},
        {SceneNames::HiveExploration, LevelSceneType::Terrenial},
        {SceneNames::LavaExploration, LevelSceneType::Volcanic},
        {SceneNames::SkyExploration, LevelSceneType::Aerial},
        {SceneNames::TutorialExploration, LevelSceneType::Tutorial},
    };
    for (const auto& mission : missions)
    {
        const LevelSceneType world = mission.world;
        Engine::SceneManager::Register(path(mission.scene), [world] { BuildMissionScene(world); });
    }
}

} // namespace Varnel::Content
