/*
 * Ties the save pipeline to the running game by asking for the root object again in each call that
 * needs it, so no pointer to the root of an ended scene is kept here.
 */
#include "game/data/GameManagerSaveHost.h"

#include "engine/core/Paths.h"
#include "game/core/GameManager.h"
#include "game/services/GooglePlayGamesServicesManager.h"

namespace Varnel::Data
{

// The service gets a lookup function rather than a pointer, so no manager has to exist yet when
// the host is built.
GameManagerSaveHost::GameManagerSaveHost()
    : m_Service(
          []() -> GooglePlayGamesServices::GooglePlayGamesServicesManager*
          {
              return GooglePlayGamesServices::GooglePlayGamesServicesManager::OfRoot();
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
    // The whole && is the condition, so LocalUser is read only from a root that is signed in.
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
