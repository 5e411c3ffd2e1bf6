#pragma once

#include <functional>

#include "game/services/GooglePlayGamesServicesManager.h"
#include "game/services/ISavedGameService.h"

namespace Varnel::GooglePlayGamesServices
{

// The saved-game service of the running game: the games-services manager that the
// provider names at each call (none between scenes, then the player counts as signed out
// and requests are dropped).
class ManagerSavedGameService : public ISavedGameService
{
public:
    using ManagerProvider = std::function<GooglePlayGamesServicesManager*()>;

    explicit ManagerSavedGameService(ManagerProvider provider) : m_Provider(std::move(provider)) {}

    bool IsSignedIn() const override;
    void ReadSavedGame(const std::string& filename, SavedGameCallback callback) override;
    void WriteSavedGame(const Platform::SavedGameMetadata& game, const Platform::Bytes& data,
                        SavedGameCallback callback) override;
    void ReadBinaryData(const Platform::SavedGameMetadata& game, BinaryCallback callback) override;
    void DeleteSavedGame(const Platform::SavedGameMetadata& game) override;

private:
    GooglePlayGamesServicesManager* Manager() const { return m_Provider ? m_Provider() : nullptr; }

    ManagerProvider m_Provider;
};

} // namespace Varnel::GooglePlayGamesServices
