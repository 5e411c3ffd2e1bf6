// The saved-game requests of LocalGamesServices.
#include <cmath>
#include <filesystem>

#include "platform/services/LocalGamesServices.h"

namespace Platform
{
namespace
{

// An absent played time is valid and keeps the stored one. NaN, infinity and negative times are
// refused, since the store orders versions by this value when it picks the longest played.
bool ValidUpdate(const SavedGameMetadataUpdate& update)
{
    return !update.playedTimeSeconds ||
           (std::isfinite(*update.playedTimeSeconds) && *update.playedTimeSeconds >= 0.0);
}

} // namespace

// The data source is ignored, as there is one store. Opening can write: it may create an empty
// save or copy another device's version into this device's row.
void LocalGamesServices::OpenWithAutomaticConflictResolution(const std::string& filename, DataSource,
                                                             ConflictResolutionStrategy strategy,
                                                             SavedGameCallback done)
{
    double delay = 0.0;
    SavedGameMetadata game;
    // TakeFault returns failures only, so Success here means that CheckSignedIn passed and
    // m_Player can be used.
    RequestStatus status = TakeFault(ServiceCall::Open, delay).value_or(CheckSignedIn());
    if (status == RequestStatus::Success && !IsValidFilename(filename))
    {
        status = RequestStatus::BadInputError;
    }
    if (status == RequestStatus::Success)
    {
        status = m_Store.OpenSavedGame(m_Player->id, filename, m_Options.deviceId, strategy, game);
    }
    Deliver([done, status, game = std::move(game)] { done(status, game); }, delay);
}

// On failure the callback gets the status with empty content.
void LocalGamesServices::ReadBinaryData(const SavedGameMetadata& game, ContentCallback done)
{
    double delay = 0.0;
    Bytes content;
    RequestStatus status = TakeFault(ServiceCall::Read, delay).value_or(CheckSignedIn());
    if (status == RequestStatus::Success && !game.IsOpen())
    {
        status = RequestStatus::BadInputError;
    }
    if (status == RequestStatus::Success)
    {
        status = m_Store.ReadContent(m_Player->id, game, content);
    }
    Deliver([done, status, content = std::move(content)] { done(status, content); }, delay);
}

// The game must carry this client's deviceId, because the store writes to the row named by it. Bad
// input is refused before the store is touched, and the callback then gets default metadata.
void LocalGamesServices::CommitUpdate(const SavedGameMetadata& game, const SavedGameMetadataUpdate& update,
                                      const Bytes& content, SavedGameCallback done)
{
    double delay = 0.0;
    SavedGameMetadata committed;
    RequestStatus status = TakeFault(ServiceCall::Commit, delay).value_or(CheckSignedIn());
    // A game opened on another device (or never opened) cannot be committed here.
    if (status == RequestStatus::Success &&
        (!IsValidFilename(game.filename) || game.deviceId != m_Options.deviceId ||
         content.size() > MaxSavedGameContentBytes || !ValidUpdate(update)))
    {
        status = RequestStatus::BadInputError;
    }
    if (status == RequestStatus::Success)
    {
        status = m_Store.Commit(m_Player->id, game, update, content, committed);
    }
    Deliver([done, status, committed = std::move(committed)] { done(status, committed); }, delay);
}

void LocalGamesServices::Delete(const SavedGameMetadata& game, StatusCallback done)
{
    double delay = 0.0;
    // Removes the versions of all devices for this player and filename, not just this device's.
    const bool ok = !TakeFault(ServiceCall::Delete, delay) && CheckSignedIn() == RequestStatus::Success &&
                    IsValidFilename(game.filename) && m_Store.DeleteSavedGame(m_Player->id, game.filename);
    // The deletion has already happened by now; an empty callback is skipped because calling an
    // empty std::function throws.
    if (done)
    {
        Deliver([done, ok] { done(ok); }, delay);
    }
}

// Works on a store of its own, so it needs no client and leaves the remembered player as it is.
std::optional<Bytes> LocalGamesServices::ReadLatestContent(const std::string& dataFolder,
                                                           const std::string& player,
                                                           const std::string& filename, std::string& error)
{
    std::error_code ignored;
    // Checked apart from Open so that a folder without data gets its own message; an error during
    // the check counts as no file.
    if (!std::filesystem::exists(std::filesystem::path(dataFolder) / LocalServicesStore::FileName, ignored))
    {
        error = "there are no games-services data in " + dataFolder;
        return std::nullopt;
    }
    LocalServicesStore store;
    // ExistingOnly keeps a mere read from creating a folder or a database, or from setting an
    // empty file aside.
    if (!store.Open(dataFolder, SqliteDatabase::Mode::ExistingOnly))
    {
        error = "services.db in " + dataFolder + " cannot be read";
        return std::nullopt;
    }
    const auto owner = player.empty() ? store.LastPlayer() : store.FindPlayer(player);
    if (!owner)
    {
        error = player.empty() ? "nobody is signed in; name a player"
                               : "there is no player named '" + player + "'";
        return std::nullopt;
    }
    // Looks at the versions of every device and takes the one with the longest played time.
    auto content = store.LatestContent(owner->id, filename);
    if (!content)
    {
        error = "player '" + owner->name + "' has no saved game " + filename;
    }
    return content;
}

} // namespace Platform
