#pragma once

#include <functional>
#include <string>

#include "platform/services/SavedGameTypes.h"

namespace Varnel::GooglePlayGamesServices
{

// The saved-game calls of the games-services manager that the cloud adapter makes.
// Completions arrive later on the main thread, never inside the call.
class ISavedGameService
{
public:
    using SavedGameCallback =
        std::function<void(Platform::RequestStatus, const Platform::SavedGameMetadata&)>;
    using BinaryCallback = std::function<void(Platform::RequestStatus, const Platform::Bytes&)>;

    virtual ~ISavedGameService() = default;

    virtual bool IsSignedIn() const = 0;
    // Opens (creating an empty one if needed), conflicts resolved to the longest played time.
    virtual void ReadSavedGame(const std::string& filename, SavedGameCallback callback) = 0;
    // Commits data as the whole content, adding a minute of played time and a description;
    // refused (BadInputError) when the saved game was committed since game was opened.
    virtual void WriteSavedGame(const Platform::SavedGameMetadata& game, const Platform::Bytes& data,
                                SavedGameCallback callback) = 0;
    virtual void ReadBinaryData(const Platform::SavedGameMetadata& game, BinaryCallback callback) = 0;
    virtual void DeleteSavedGame(const Platform::SavedGameMetadata& game) = 0;
};

} // namespace Varnel::GooglePlayGamesServices
