/*
 * Forwards saved-game calls to whichever manager the provider names at that moment, so no manager
 * pointer is held from one scene to the next.
 */
#include "game/services/ManagerSavedGameService.h"

namespace Varnel::GooglePlayGamesServices
{

bool ManagerSavedGameService::IsSignedIn() const
{
    // Without a manager this is false, which stops GooglePlaySaveData before it takes a request
    // id.
    const GooglePlayGamesServicesManager* manager = Manager();
    return manager && manager->IsSignedIn();
}

void ManagerSavedGameService::ReadSavedGame(const std::string& filename, SavedGameCallback callback)
{
    // If the manager has gone since the sign-in check, the callback is destroyed without being
    // called, so the chain waiting on it simply ends.
    if (GooglePlayGamesServicesManager* manager = Manager())
    {
        manager->ReadSavedGame(filename, std::move(callback));
    }
}

void ManagerSavedGameService::WriteSavedGame(const Platform::SavedGameMetadata& game,
                                             const Platform::Bytes& data, SavedGameCallback callback)
{
    if (GooglePlayGamesServicesManager* manager = Manager())
    {
        manager->WriteSavedGame(game, data, std::move(callback));
    }
}

void ManagerSavedGameService::ReadBinaryData(const Platform::SavedGameMetadata& game, BinaryCallback callback)
{
    if (GooglePlayGamesServicesManager* manager = Manager())
    {
        manager->ReadBinaryData(game, std::move(callback));
    }
}

void ManagerSavedGameService::DeleteSavedGame(const Platform::SavedGameMetadata& game)
{
    if (GooglePlayGamesServicesManager* manager = Manager())
    {
        manager->DeleteSavedGame(game);
    }
}

} // namespace Varnel::GooglePlayGamesServices
