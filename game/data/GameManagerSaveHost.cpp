#include "game/data/GameManagerSaveHost.h"

#include "engine/core/Paths.h"
#include "game/core/GameManager.h"
#include "game/services/GooglePlayGamesServicesManager.h"

namespace Varnel::Data
{

GameManagerSaveHost::GameManagerSaveHost()
    : m_Service(
          []() -> GooglePlayGamesServices::GooglePlayGamesServicesManager*
          {
              const GameManager* root = GameManager::Instance();
              // The root knows the services only as its sign-in; the saved games are the
              // services manager's own.
              return root ? dynamic_cast<GooglePlayGamesServices::GooglePlayGamesServicesManager*>(
                                root->GooglePlayServices())
                          : nullptr;
          })
{
}

bool GameManagerSaveHost::IsSignedIn() const
{
    const GameManager* root = GameManager::Instance();
    return root && root->IsSignedIn();
}

std::string GameManagerSaveHost::PlayerId() const
{
    const GameManager* root = GameManager::Instance();
    return root && root->IsSignedIn() ? root->LocalUser().id : std::string();
}

std::filesystem::path GameManagerSaveHost::LocalCopyFolder() const
{
    return Engine::Paths::DataFolder() / "saves";
}

void GameManagerSaveHost::DataReady()
{
    if (GameManager* root = GameManager::Instance())
    {
        root->DataReady();
    }
}

} // namespace Varnel::Data
