#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/services/GamesServicesTypes.h"
#include "platform/services/SavedGameTypes.h"

namespace Platform
{

// The games-services client the game talks to; a phone SDK or the local backend
// fills it. Every completion is delivered later on the main thread, never inside
// the call that asked for it.
class GamesServicesClient
{
public:
    using AuthenticateCallback = std::function<void(bool success)>;
    using StatusCallback = std::function<void(bool success)>;
    using DescriptionsCallback =
        std::function<void(bool success, const std::vector<AchievementDescription>&)>;
    using ProgressCallback = std::function<void(bool success, const std::vector<AchievementProgress>&)>;
    using StandingsCallback = std::function<void(bool success, const std::vector<LeaderboardStanding>&)>;
    using SavedGameCallback = std::function<void(RequestStatus, const SavedGameMetadata&)>;
    using ContentCallback = std::function<void(RequestStatus, const Bytes&)>;

    virtual ~GamesServicesClient() = default;

    virtual void Initialize(const GamesServicesConfiguration& configuration) = 0;
    // Makes this client the game's social platform.
    virtual void Activate() = 0;

    // silent: no user interface; fails unless a player can be signed in without asking.
    virtual void Authenticate(bool silent, AuthenticateCallback done) = 0;
    virtual void SignOut() = 0;
    virtual bool IsAuthenticated() const = 0;
    virtual LocalUser GetLocalUser() const = 0;

    virtual void IncrementAchievement(const std::string& id, int steps, StatusCallback done) = 0;
    // percent 0-100; 100 or more unlocks.
    virtual void ReportProgress(const std::string& id, double percent, StatusCallback done) = 0;
    virtual void LoadAchievementDescriptions(DescriptionsCallback done) = 0;
    virtual void LoadAchievements(ProgressCallback done) = 0;

    virtual void ReportScore(std::int64_t score, const std::string& leaderboardId, StatusCallback done) = 0;
    virtual void ShowLeaderboards() = 0;
    // Every leaderboard in configuration order, each with at most topCount best rows.
    virtual void LoadLeaderboardStandings(int topCount, StandingsCallback done) = 0;

    // Opens (creating an empty one if needed) the saved game of the signed-in player.
    virtual void OpenWithAutomaticConflictResolution(const std::string& filename, DataSource source,
                                                     ConflictResolutionStrategy strategy,
                                                     SavedGameCallback done) = 0;
    virtual void ReadBinaryData(const SavedGameMetadata& game, ContentCallback done) = 0;
    // content replaces the whole content of game.
    virtual void CommitUpdate(const SavedGameMetadata& game, const SavedGameMetadataUpdate& update,
                              const Bytes& content, SavedGameCallback done) = 0;
    // done may be empty.
    virtual void Delete(const SavedGameMetadata& game, StatusCallback done) = 0;
};

} // namespace Platform
