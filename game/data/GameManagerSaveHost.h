#pragma once

#include "game/data/ISaveHost.h"
#include "game/services/ManagerSavedGameService.h"

namespace Varnel::Data
{

// The running game as the save pipeline sees it, through GameManager::Instance() (none
// between scenes: then nobody is signed in and nothing is notified).
class GameManagerSaveHost : public ISaveHost
{
public:
    GameManagerSaveHost();

    bool IsSignedIn() const override;
    void DataReady() override;
    GooglePlayGamesServices::ISavedGameService* SavedGameService() override { return &m_Service; }
    std::string PlayerId() const override;
    // "saves" in the data folder.
    std::filesystem::path LocalCopyFolder() const override;

private:
    GooglePlayGamesServices::ManagerSavedGameService m_Service;
};

} // namespace Varnel::Data
