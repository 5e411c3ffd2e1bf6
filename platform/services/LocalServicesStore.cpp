/*
 * Keeps players, achievement steps, best scores and saved games in one SQLite file. Open comes
 * first: it prepares the file and its schema, and the other methods then use m_Db. Single writes
 * go through Write, while longer changes hold a transaction of their own so that what they read
 * still fits what they write. A saved game has a version for each device that opened or committed
 * it, and saved_seq, a number growing with each new save, tells which is newest. Opening picks a
 * winning version and copies it to the asking device; committing replaces that device's version.
 */
#include "platform/services/LocalServicesStore.h"

#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "platform/services/ServicesSchema.h"

namespace Platform
{
namespace
{

// The row of the state table that holds the id of the last signed-in player; no row means nobody.
constexpr const char* kLastPlayerKey = "last_player";

// Creates the folder (and missing parents) owner-only; an existing folder is left as its
// owner set it.
bool PrepareFolder(const std::filesystem::path& folder)
{
    if (!Engine::Paths::EnsurePrivateFolder(folder))
    {
        Engine::Log::Error("services.db: cannot use the data folder {}", folder.string());
        return false;
    }
    return true;
}

// The order must match the column indexes in ReadMetadata.
constexpr const char* kVersionColumns = "filename, played_seconds, description, device_id, revision";

// Does not set sequence, which belongs to the saved game across devices and not to one row;
// OpenSavedGame fills it in.
SavedGameMetadata ReadMetadata(const SqliteStatement& row)
{
    SavedGameMetadata game;
    game.filename = row.Text(0);
    game.totalTimePlayedSeconds = row.Real(1);
    game.description = row.Text(2);
    game.deviceId = row.Text(3);
    game.revision = row.Int(4);
    return game;
}

} // namespace

// Gets the file ready in a fixed order: folder, empty-file check, creation, then opening and
// schema. In ExistingOnly mode nothing is created or moved, and a missing or empty file makes it
// fail. False means that the store cannot be used.
bool LocalServicesStore::Open(const std::string& dataFolder, SqliteDatabase::Mode mode)
{
    const std::filesystem::path path = std::filesystem::path(dataFolder) / FileName;
    m_Problem.clear();
    if (mode == SqliteDatabase::Mode::CreateIfMissing && !PrepareFolder(dataFolder))
    {
        return false;
    }
    std::error_code error;
    if (std::filesystem::is_regular_file(path, error) && std::filesystem::file_size(path, error) == 0 &&
        !error)
    {
        // Never written by this store (a new file appears whole, see CreateWhole): it was
        // emptied from outside, and opening it would start over as if nobody had ever played.
        if (mode == SqliteDatabase::Mode::ExistingOnly)
        {
            Engine::Log::Error("services.db in {} is empty (0 bytes): there are no accounts in it",
                               dataFolder);
            return false;
        }
        SetAsideEmpty(path);
    }
    // True on a first start and also after SetAsideEmpty has moved an empty file away.
    if (mode == SqliteDatabase::Mode::CreateIfMissing && !std::filesystem::exists(path, error) &&
        !CreateWhole(path))
    {
        return false;
    }
    // Migrate runs even after CreateWhole, because the file now in place may come from an earlier
    // run or from another process that was faster.
    if (!m_Db.Open(path.string(), mode) || !ServicesSchema::Migrate(m_Db))
    {
        m_Db.Close();
        return false;
    }
    return true;
}

bool LocalServicesStore::CreateWhole(const std::filesystem::path& path)
{
    // Built under a name of its own, then linked into place: services.db is either missing
    // or complete, never an empty file another process could mistake for an emptied one, and
    // two processes creating it at once do not race on the schema.
    static std::atomic<unsigned> s_Counter{0};
    // The process id keeps two processes apart and the counter keeps two calls in one process
    // apart, as in services.db.new-4321-1. The file lies in the same folder because neither link
    // nor rename works across file systems.
    const std::string temporary =
        path.string() + ".new-" + std::to_string(::getpid()) + "-" + std::to_string(++s_Counter);
    bool built = false;
    {
        // The block closes the connection before the file is linked; otherwise part of the data
        // could still be in the log beside it, which is not linked.
        SqliteDatabase db;
        built = db.Open(temporary, SqliteDatabase::Mode::CreateIfMissing) && ServicesSchema::Migrate(db);
    } // closing the last connection folds the write-ahead log into the file
    bool placed = false;
    if (built)
    {
        // Unlike rename, link never replaces an existing file. EEXIST means that another process
        // placed its complete file first; that one is kept and this call still succeeds.
        placed = ::link(temporary.c_str(), path.c_str()) == 0 || errno == EEXIST;
        if (!placed && (errno == EPERM || errno == ENOTSUP || errno == EXDEV))
        {
            // A file system without hard links: the rename can only lose to a racing process.
            std::error_code error;
            // A rename would overwrite a file placed in the meantime, so the path is checked just
            // before.
            placed = std::filesystem::exists(path, error) || ::rename(temporary.c_str(), path.c_str()) == 0;
        }
        if (!placed)
        {
            Engine::Log::Error("services.db: cannot create {}: {}", path.string(), std::strerror(errno));
        }
    }
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
    {
        ::unlink((temporary + suffix).c_str());
    }
    return placed;
}

// Moves the empty file out of the way instead of deleting it, and records the event in m_Problem
// for the player to be told. If the move fails, m_Problem stays empty.
void LocalServicesStore::SetAsideEmpty(const std::filesystem::path& path)
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    // The stamp is local time to the second. The log files get the same new base name below, since
    // SQLite finds them by the database's name plus the suffix; left behind, they would lie beside
    // the new services.db.
    const std::string kept = path.string() + ".empty-" + stamp + ".bak";
    if (::rename(path.c_str(), kept.c_str()) != 0)
    {
        if (errno != ENOENT) // ENOENT: another process starting now set it aside first
        {
            Engine::Log::Error("services.db: cannot set the empty {} aside: {}", path.string(),
                               std::strerror(errno));
        }
        return;
    }
    // A write-ahead log left beside the empty file may still hold what it lost.
    for (const char* suffix : {"-wal", "-shm"})
    {
        ::rename((path.string() + suffix).c_str(), (kept + suffix).c_str());
    }
    m_Problem = "services.db in " + path.parent_path().string() +
                " was empty (0 bytes), so its accounts and saved games are gone; it was kept as " + kept +
                " and a new one was started";
    Engine::Log::Error(m_Problem);
}

// Runs one prepared and bound statement in a transaction of its own. Not for use inside another
// transaction, as SQLite does not nest BEGIN; methods that hold one call Run directly.
bool LocalServicesStore::Write(SqliteStatement& statement)
{
    SqliteTransaction transaction(m_Db);
    return transaction.Began() && statement.Run() && transaction.Commit();
}

std::optional<LocalPlayer> LocalServicesStore::FindPlayer(const std::string& name)
{
    SqliteStatement select = m_Db.Prepare("SELECT id, name FROM players WHERE name = ?1");
    select.Bind(1, name);
    if (!select.Step())
    {
        return std::nullopt;
    }
    return LocalPlayer{select.Int(0), select.Text(1)};
}

// Inserts first and reads afterwards, so new and existing names take the same path and two
// processes adding one name get the same row. ON CONFLICT needs the unique constraint on
// players.name. A player is returned only once the commit has succeeded.
std::optional<LocalPlayer> LocalServicesStore::FindOrCreatePlayer(const std::string& name)
{
    SqliteTransaction transaction(m_Db);
    SqliteStatement insert =
        m_Db.Prepare("INSERT INTO players (name) VALUES (?1) ON CONFLICT (name) DO NOTHING");
    insert.Bind(1, name);
    if (!transaction.Began() || !insert.Run())
    {
        return std::nullopt;
    }
    auto player = FindPlayer(name);
    if (!player || !transaction.Commit())
    {
        return std::nullopt;
    }
    return player;
}

std::optional<LocalPlayer> LocalServicesStore::LastPlayer()
{
    // The id is stored as text, hence the cast. The join gives no row when the remembered player
    // no longer exists, which counts as nobody.
    SqliteStatement select = m_Db.Prepare("SELECT players.id, players.name FROM state JOIN players ON "
                                          "players.id = CAST(state.value AS INTEGER) "
                                          "WHERE state.key = ?1");
    select.Bind(1, std::string_view(kLastPlayerKey));
    if (!select.Step())
    {
        return std::nullopt;
    }
    return LocalPlayer{select.Int(0), select.Text(1)};
}

bool LocalServicesStore::SetLastPlayer(std::int64_t playerId)
{
    // Replaces the earlier entry, so at most one player is remembered.
    SqliteStatement upsert = m_Db.Prepare("INSERT INTO state (key, value) VALUES (?1, ?2) ON CONFLICT (key) "
                                          "DO UPDATE SET value = excluded.value");
    upsert.Bind(1, std::string_view(kLastPlayerKey)).Bind(2, std::to_string(playerId));
    return Write(upsert);
}

// Succeeds too when nobody was remembered, since deleting no rows is not an error.
bool LocalServicesStore::ClearLastPlayer()
{
    SqliteStatement remove = m_Db.Prepare("DELETE FROM state WHERE key = ?1");
    remove.Bind(1, std::string_view(kLastPlayerKey));
    return Write(remove);
}

std::optional<std::map<std::string, int>> LocalServicesStore::AchievementSteps(std::int64_t playerId)
{
    SqliteStatement select =
        m_Db.Prepare("SELECT achievement_id, steps FROM achievements WHERE player_id = ?1");
    select.Bind(1, playerId);
    std::map<std::string, int> steps;
    while (select.Step())
    {
        steps[select.Text(0)] = static_cast<int>(select.Int(1));
    }
    // Step returns false both at the end of the rows and on an error. Without this check a broken
    // read would look like a player with little or no progress.
    if (select.Failed())
    {
        return std::nullopt;
    }
    return steps;
}

// Adds in a single statement, so no increment is lost between a read and a write. With 4 of 5
// steps stored, a delta of 3 gives min(7, 5) = 5 and completed, as 7 >= 5. Both expressions see
// the steps from before the update, so completed does not count the delta twice.
bool LocalServicesStore::AddAchievementSteps(std::int64_t playerId, const std::string& id, int delta,
                                             int total)
{
    SqliteStatement upsert = m_Db.Prepare("INSERT INTO achievements (player_id, achievement_id, steps, "
                                          "completed) VALUES (?1, ?2, min(?3, ?4), ?3 >= ?4) "
                                          "ON CONFLICT (player_id, achievement_id) DO UPDATE SET "
                                          "steps = min(steps + ?3, ?4), completed = (steps + ?3 >= ?4)");
    upsert.Bind(1, playerId).Bind(2, id).Bind(3, std::int64_t{delta}).Bind(4, std::int64_t{total});
    return Write(upsert);
}

// Sets a level instead of adding, so reporting the same value twice changes nothing. With 4 of 5
// stored, a value of 2 leaves 4, and a value of 5 or more gives 5 and completed.
bool LocalServicesStore::RaiseAchievementSteps(std::int64_t playerId, const std::string& id, int value,
                                               int total)
{
    SqliteStatement upsert =
        m_Db.Prepare("INSERT INTO achievements (player_id, achievement_id, steps, completed) VALUES (?1, ?2, "
                     "min(?3, ?4), ?3 >= ?4) "
                     "ON CONFLICT (player_id, achievement_id) DO UPDATE SET "
                     "steps = max(steps, min(?3, ?4)), completed = (max(steps, ?3) >= ?4)");
    upsert.Bind(1, playerId).Bind(2, id).Bind(3, std::int64_t{value}).Bind(4, std::int64_t{total});
    return Write(upsert);
}

// One row per player and leaderboard, holding the best score. With 700 stored, a report of 500
// leaves 700 and still returns true; excluded.score is the newly reported value.
bool LocalServicesStore::ReportScore(std::int64_t playerId, const std::string& leaderboardId,
                                     std::int64_t score)
{
    SqliteStatement upsert = m_Db.Prepare(
        "INSERT INTO scores (player_id, leaderboard_id, score) VALUES (?1, ?2, ?3) "
        "ON CONFLICT (player_id, leaderboard_id) DO UPDATE SET score = max(score, excluded.score)");
    upsert.Bind(1, playerId).Bind(2, leaderboardId).Bind(3, score);
    return Write(upsert);
}

std::optional<std::int64_t> LocalServicesStore::BestScore(std::int64_t playerId,
                                                          const std::string& leaderboardId)
{
    SqliteStatement select =
        m_Db.Prepare("SELECT score FROM scores WHERE player_id = ?1 AND leaderboard_id = ?2");
    select.Bind(1, playerId).Bind(2, leaderboardId);
    if (!select.Step())
    {
        return std::nullopt;
    }
    return select.Int(0);
}

std::vector<LeaderboardEntry> LocalServicesStore::TopScores(const std::string& leaderboardId, int limit)
{
    // Equal scores are ordered by name, so the list does not change between calls and it is
    // settled which of them the limit cuts off.
    SqliteStatement select = m_Db.Prepare(
        "SELECT players.name, scores.score FROM scores JOIN players ON players.id = scores.player_id "
        "WHERE scores.leaderboard_id = ?1 ORDER BY scores.score DESC, players.name LIMIT ?2");
    select.Bind(1, leaderboardId).Bind(2, std::int64_t{limit});
    std::vector<LeaderboardEntry> entries;
    while (select.Step())
    {
        entries.push_back(LeaderboardEntry{select.Text(0), select.Int(1)});
    }
    return entries;
}

// One more than the number of strictly better scores, so equal scores share a rank: among 900,
// 700, 700, 500 the score 700 has rank 2 and 500 has rank 4. A player without a score has no rank.
std::optional<int> LocalServicesStore::Rank(std::int64_t playerId, const std::string& leaderboardId)
{
    const std::optional<std::int64_t> best = BestScore(playerId, leaderboardId);
    if (!best)
    {
        return std::nullopt;
    }
    SqliteStatement count =
        m_Db.Prepare("SELECT COUNT(*) FROM scores WHERE leaderboard_id = ?1 AND score > ?2");
    count.Bind(1, leaderboardId).Bind(2, *best);
    // COUNT returns a row even when it counts nothing, so a missing row means that the query
    // failed.
    if (!count.Step())
    {
        return std::nullopt;
    }
    return static_cast<int>(count.Int(0)) + 1;
}

std::optional<SavedGameMetadata>
LocalServicesStore::Version(std::int64_t playerId, const std::string& filename, const std::string& deviceId)
{
    SqliteStatement select = m_Db.Prepare(std::string("SELECT ") + kVersionColumns +
                                          " FROM saved_game_versions WHERE player_id = ?1 AND filename = ?2 "
                                          "AND device_id = ?3");
    select.Bind(1, playerId).Bind(2, filename).Bind(3, deviceId);
    if (!select.Step())
    {
        return std::nullopt;
    }
    return ReadMetadata(select);
}

// The newest saved_seq over the versions of all devices. Stored numbers start at 1, so 0 means
// that there is no version, and -1 marks a failed query without looking like a stored number.
std::int64_t LocalServicesStore::LatestSeq(std::int64_t playerId, const std::string& filename)
{
    SqliteStatement select = m_Db.Prepare(
        "SELECT coalesce(max(saved_seq), 0) FROM saved_game_versions WHERE player_id = ?1 AND filename = ?2");
    select.Bind(1, playerId).Bind(2, filename);
    return select.Step() ? select.Int(0) : -1;
}

// Counts across all players and filenames, so any two saves can be compared by age. Callers use it
// inside the transaction that writes the number, which keeps the read and the write together.
std::int64_t LocalServicesStore::NextSavedSeq()
{
    SqliteStatement select = m_Db.Prepare("SELECT coalesce(max(saved_seq), 0) + 1 FROM saved_game_versions");
    return select.Step() ? select.Int(0) : 1;
}

// Replaces toDevice's version with a copy of fromDevice's. Uses Run because the caller already
// holds the transaction.
bool LocalServicesStore::Adopt(std::int64_t playerId, const std::string& filename,
                               const std::string& fromDevice, const std::string& toDevice)
{
    // The copy keeps the winner's played time and saved_seq: it is the same save.
    SqliteStatement copy = m_Db.Prepare(
        "INSERT OR REPLACE INTO saved_game_versions "
        "(player_id, filename, device_id, content, played_seconds, description, revision, saved_seq) "
        "SELECT player_id, filename, ?4, content, played_seconds, description, "
        "coalesce((SELECT revision FROM saved_game_versions WHERE player_id = ?1 AND filename = ?2 "
        "AND device_id = ?4), 0) + 1, saved_seq "
        "FROM saved_game_versions WHERE player_id = ?1 AND filename = ?2 AND device_id = ?3");
    copy.Bind(1, playerId).Bind(2, filename).Bind(3, fromDevice).Bind(4, toDevice);
    return copy.Run();
}

// Picks the winning version, makes it this device's own and returns its metadata. Suppose device A
// has 3600 seconds played and saved_seq 4, and device B has 1800 seconds and saved_seq 9.
// UseLongestPlaytime picks A and UseMostRecentlySaved picks B. If B opens and A wins, A's version
// replaces B's. The output is written only after the commit.
RequestStatus LocalServicesStore::OpenSavedGame(std::int64_t playerId, const std::string& filename,
                                                const std::string& deviceId,
                                                ConflictResolutionStrategy strategy, SavedGameMetadata& out)
{
    SqliteTransaction transaction(m_Db);
    // On equal merit this device's own version wins, so an open alone never rewrites it.
    const char* order = strategy == ConflictResolutionStrategy::UseLongestPlaytime
                            ? " ORDER BY played_seconds DESC, device_id = ?3 DESC, saved_seq DESC LIMIT 1"
                            : " ORDER BY saved_seq DESC, device_id = ?3 DESC LIMIT 1";
    SqliteStatement winner = m_Db.Prepare(
        std::string("SELECT device_id FROM saved_game_versions WHERE player_id = ?1 AND filename = ?2") +
        order);
    winner.Bind(1, playerId).Bind(2, filename).Bind(3, deviceId);
    if (!transaction.Began())
    {
        return RequestStatus::InternalError;
    }
    bool ok = true;
    if (!winner.Step())
    {
        // No device has this save yet, so an empty one is created; the columns not named here take
        // their schema defaults.
        SqliteStatement create = m_Db.Prepare(
            "INSERT INTO saved_game_versions (player_id, filename, device_id, content, saved_seq) "
            "VALUES (?1, ?2, ?3, ?4, ?5)");
        create.Bind(1, playerId).Bind(2, filename).Bind(3, deviceId).Bind(4, Bytes{}).Bind(5, NextSavedSeq());
        // Step also returns false on an error, and a failed search must not be taken for a missing
        // save and create an empty one.
        ok = !winner.Failed() && create.Run();
    }
    else if (winner.Text(0) != deviceId)
    {
        ok = Adopt(playerId, filename, winner.Text(0), deviceId);
    }
    auto version = ok ? Version(playerId, filename, deviceId) : std::nullopt;
    if (version)
    {
        // Takes the newest number of any device, not that of the winning row. If this device wins
        // with 4 while another has 9, the sequence is 9, and a later requireLatest commit passes
        // as long as nobody has saved since.
        version->sequence = LatestSeq(playerId, filename);
    }
    if (!version || !transaction.Commit())
    {
        return RequestStatus::InternalError;
    }
    out = *version;
    return RequestStatus::Success;
}

// The metadata names a row, not a snapshot: the content is what that device's version holds now,
// even if it was committed again after the open.
RequestStatus LocalServicesStore::ReadContent(std::int64_t playerId, const SavedGameMetadata& game,
                                              Bytes& out)
{
    SqliteStatement select = m_Db.Prepare(
        "SELECT content FROM saved_game_versions WHERE player_id = ?1 AND filename = ?2 AND device_id = ?3");
    select.Bind(1, playerId).Bind(2, game.filename).Bind(3, game.deviceId);
    if (!select.Step())
    {
        // Tells a failed query from a version that does not exist, for instance because it was
        // deleted after the open.
        return select.Failed() ? RequestStatus::InternalError : RequestStatus::BadInputError;
    }
    out = select.Blob(0);
    return RequestStatus::Success;
}

// Replaces the version of game.deviceId and leaves those of other devices alone; the next open
// decides between them.
RequestStatus LocalServicesStore::Commit(std::int64_t playerId, const SavedGameMetadata& game,
                                         const SavedGameMetadataUpdate& update, const Bytes& content,
                                         SavedGameMetadata& out)
{
    SqliteTransaction transaction(m_Db);
    if (!transaction.Began())
    {
        return RequestStatus::InternalError;
    }
    // Checked inside the transaction, together with the write. If the game was opened at 9 and
    // another device has committed 10 since, the numbers differ and nothing is written. After a
    // deletion the latest is 0, which is refused in the same way.
    if (update.requireLatest && LatestSeq(playerId, game.filename) != game.sequence)
    {
        return RequestStatus::BadInputError; // committed elsewhere since it was opened
    }
    // INSERT OR REPLACE writes the whole row anew, so the values that the update leaves out must
    // be read first and carried over.
    const auto current = Version(playerId, game.filename, game.deviceId);
    SqliteStatement write = m_Db.Prepare(
        "INSERT OR REPLACE INTO saved_game_versions "
        "(player_id, filename, device_id, content, played_seconds, description, revision, saved_seq) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)");
    const double played = update.playedTimeSeconds.value_or(current ? current->totalTimePlayedSeconds : 0.0);
    const std::string description =
        update.description.value_or(current ? current->description : std::string());
    // Counts the writes of this device's row: 3 becomes 4, and a row that does not exist yet
    // starts at 1.
    const std::int64_t revision = (current ? current->revision : 0) + 1;
    write.Bind(1, playerId).Bind(2, game.filename).Bind(3, game.deviceId).Bind(4, content).Bind(5, played);
    const std::int64_t sequence = NextSavedSeq();
    write.Bind(6, description).Bind(7, revision).Bind(8, sequence);
    if (!write.Run() || !transaction.Commit())
    {
        return RequestStatus::InternalError;
    }
    // Carries the new sequence, the highest at this point, so the caller can commit again with
    // requireLatest without opening the game first.
    out = SavedGameMetadata{game.filename, played, description, game.deviceId, revision, sequence};
    return RequestStatus::Success;
}

// Has no device condition, so the save is gone for every device of the player. Deleting a save
// that does not exist succeeds as well.
bool LocalServicesStore::DeleteSavedGame(std::int64_t playerId, const std::string& filename)
{
    SqliteStatement remove =
        m_Db.Prepare("DELETE FROM saved_game_versions WHERE player_id = ?1 AND filename = ?2");
    remove.Bind(1, playerId).Bind(2, filename);
    return Write(remove);
}

// Chooses like OpenSavedGame with UseLongestPlaytime, but without preferring a device and without
// copying anything. With equal played times the newer save wins: saved_seq 9 beats 4.
std::optional<Bytes> LocalServicesStore::LatestContent(std::int64_t playerId, const std::string& filename)
{
    SqliteStatement select =
        m_Db.Prepare("SELECT content FROM saved_game_versions WHERE player_id = ?1 AND filename = ?2 "
                     "ORDER BY played_seconds DESC, saved_seq DESC LIMIT 1");
    select.Bind(1, playerId).Bind(2, filename);
    if (!select.Step())
    {
        return std::nullopt;
    }
    return select.Blob(0);
}

} // namespace Platform
