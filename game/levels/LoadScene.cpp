/*
 * Handles a click by reporting an abandoned level where that applies, then asking the current
 * GameManager to load the chosen scene.
 */
#include "game/levels/LoadScene.h"

#include <spdlog/fmt/fmt.h>

#include "game/core/GameManager.h"
#include "game/levels/LevelManager.h"
#include "platform/analytics/Analytics.h"

namespace Varnel
{

void LoadScene::HandleOnClick()
{
    LevelManager* levels = LevelManager::Instance();
    // ActiveScene may itself make a selection when there is none, so this test can change the
    // manager's state.
    if (levels && sceneName == SceneNames::MainMenu && levels->ActiveScene())
    {
        LevelScene& scene = *levels->ActiveScene();
        const Level* level = levels->ActiveLevel();
        Platform::AnalyticsEvent event;
        event.kind = "level_quit";
        // The level number is shown from one: index 2 of a scene titled "Reef" gives "REEF - 3".
        event.name = fmt::format("{0} - {1}", scene.Name(), scene.CurrentLevelIndex() + 1);
        event.parameters["scene_name"] = scene.Name();
        event.parameters["difficulty"] = static_cast<double>(scene.difficulty());
        // A scene without levels has no current level and is reported as Exploration.
        event.parameters["mission_type"] =
            LevelTypeExtension::Name(level ? level->type : LevelType::Exploration);
        Platform::Analytics::Instance().Report(std::move(event));
    }
    if (GameManager* manager = GameManager::Instance())
    {
        manager->LoadScene(SceneNamesExtension::ToValueString(sceneName));
    }
}

} // namespace Varnel
