#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/GamesServicesTypes.h"
#include "platform/services/SavedGameTypes.h"
#include "platform/services/SqliteDatabase.h"

namespace Platform
{

struct LocalPlayer
{
    std::int64_t id = 0;
    std::string name;
};

struct LeaderboardEntry
{
    std::string playerName;
    std::int64_t score = 0;
};

// The synchronous storage of the local games services: services.db in a data folder.
// Every write runs in a transaction and every value is a bound parameter.
class LocalServicesStore
{
public:
    static constexpr const char* FileName = "services.db";

    // Creates the folder (0700) and the file (0600) when mode allows, then migrates. An
    // empty (0-byte) services.db was emptied from outside: it is set aside and a new one
    // started (CreateIfMissing, with Problem saying so) or refused (ExistingOnly).
    bool Open(const std::string& dataFolder, SqliteDatabase::Mode mode);
    bool IsOpen() const { return m_Db.IsOpen(); }
    // What the last Open found wrong and did about it; empty when nothing.
    const std::string& Problem() const { return m_Problem; }

    std::optional<LocalPlayer> FindOrCreatePlayer(const std::string& name);
    std::optional<LocalPlayer> FindPlayer(const std::string& name);
    // The player of the last sign-in that was not signed out.
    std::optional<LocalPlayer> LastPlayer();
    bool SetLastPlayer(std::int64_t playerId);
    bool ClearLastPlayer();

    // Steps of every achievement the player has touched.
    std::optional<std::map<std::string, int>> AchievementSteps(std::int64_t playerId);
    // Add: steps = min(total, steps + delta). Raise: steps = max(steps, min(total, value)).
    // An achievement is completed once its steps reach total.
    bool AddAchievementSteps(std::int64_t playerId, const std::string& id, int delta, int total);
    bool RaiseAchievementSteps(std::int64_t playerId, const std::string& id, int value, int total);

    // Keeps the higher of the stored and the reported score.
    bool ReportScore(std::int64_t playerId, const std::string& leaderboardId, std::int64_t score);
    std::optional<std::int64_t> BestScore(std::int64_t playerId, const std::string& leaderboardId);
    std::vector<LeaderboardEntry> TopScores(const std::string& leaderboardId, int limit);
    // 1 + the number of players with a strictly higher score; nothing without a score.
    std::optional<int> Rank(std::int64_t playerId, const std::string& leaderboardId);

    // Resolves the versions of all devices with strategy, makes the winner this
    // device's version (creating an empty one if there is none) and returns it.
    RequestStatus OpenSavedGame(std::int64_t playerId, const std::string& filename,
                                const std::string& deviceId, ConflictResolutionStrategy strategy,
                                SavedGameMetadata& out);
    RequestStatus ReadContent(std::int64_t playerId, const SavedGameMetadata& game, Bytes& out);
    RequestStatus Commit(std::int64_t playerId, const SavedGameMetadata& game,
                         const SavedGameMetadataUpdate& update, const Bytes& content, SavedGameMetadata& out);
    // Removes the versions of every device.
    bool DeleteSavedGame(std::int64_t playerId, const std::string& filename);
    // The content of the version with the longest played time, or nothing.
    std::optional<Bytes> LatestContent(std::int64_t playerId, const std::string& filename);

private:
    bool CreateWhole(const std::filesystem::path& path);
    void SetAsideEmpty(const std::filesystem::path& path);
    bool Write(SqliteStatement& statement);
    bool Adopt(std::int64_t playerId, const std::string& filename, const std::string& fromDevice,
               const std::string& toDevice);
    std::optional<SavedGameMetadata> Version(std::int64_t playerId, const std::string& filename,
                                             const std::string& deviceId);
    // The saved_seq of the file's latest commit over all devices.
    std::int64_t LatestSeq(std::int64_t playerId, const std::string& filename);
    std::int64_t NextSavedSeq();

    SqliteDatabase m_Db;
    std::string m_Problem;
};

} // namespace Platform
