#include "game/data/GameManagerSaveHost.h"

#include "game/core/GameManager.h"

namespace Varnel::Data
{

GameManagerSaveHost::GameManagerSaveHost()
    : m_Service(
          []() -> GooglePlayGamesServices::GooglePlayGamesServicesManager*
          {
              const GameManager* root = GameManager::Instance();
              return root ? root->GooglePlayServices() : nullptr;
          })
{
}

bool GameManagerSaveHost::IsSignedIn() const
{
    const GameManager* root = GameManager::Instance();
    return root && root->IsSignedIn();
}

void GameManagerSaveHost::DataReady()
{
    if (GameManager* root = GameManager::Instance())
    {
        root->DataReady();
    }
}

} // namespace Varnel::Data
