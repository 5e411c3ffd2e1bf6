#include "content/scenes/SceneRoot.h"

#include "content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"
#include "game/core/GameSceneManager.h"
#include "game/services/GooglePlayGamesServicesManager.h"

namespace Varnel::Content
{

GameManager& BuildSceneRoot()
{
    ContentLibrary& content = ContentLibrary::Instance();
    Engine::GameObject* root = Engine::GameObject::Create("Game Manager");
    GameManager& manager = root->AddComponent<GameManager>();
    manager.SetGooglePlayServices(content.GamesServices());
    manager.managers = {content.GamesServices()};
    manager.performanceSettings = content.Performance();
    manager.dailyReward = content.Daily();
    root->AddComponent<GameSceneManager>();
    return manager;
}

} // namespace Varnel::Content
