#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Platform
{

// What the client is told at initialization.
struct GamesServicesConfiguration
{
    bool enableSavedGames = false;
    bool debugLogging = false;
};

// An achievement as configured on the service; totalSteps 0 means a standard
// (unlock-only) achievement.
struct AchievementDescription
{
    std::string id;
    std::string title;
    std::string unachievedDescription;
    int totalSteps = 0;
    bool IsIncremental() const { return totalSteps > 0; }
};

// One player's progress on one achievement; percentCompleted is 0-100.
struct AchievementProgress
{
    std::string id;
    bool completed = false;
    double percentCompleted = 0.0;
    int currentSteps = 0;
};

// One row of a leaderboard: players with equal scores share a rank.
struct LeaderboardScore
{
    int rank = 0; // from 1
    std::string playerName;
    std::int64_t score = 0;
};

// A leaderboard as the players see it: its best rows, and the signed-in player's own row
// (none before a first score), which may lie below them.
struct LeaderboardStanding
{
    std::string id;
    std::string title;
    std::vector<LeaderboardScore> top;
    std::optional<LeaderboardScore> player;
};

// Where an opened saved game may come from; a local service has only one source.
enum class DataSource
{
    ReadCacheOrNetwork,
    ReadNetworkOnly
};

// Which version wins when the versions of several devices disagree.
enum class ConflictResolutionStrategy
{
    UseLongestPlaytime,
    UseMostRecentlySaved
};

// The metadata changes a commit carries; an empty member keeps the stored value.
struct SavedGameMetadataUpdate
{
    std::optional<double> playedTimeSeconds;
    std::optional<std::string> description;
    // Refuse the commit (BadInputError, nothing written) if any device committed the saved
    // game after the version being committed was opened, so the caller can read the newer
    // content and merge instead of overwriting it.
    bool requireLatest = false;
};

} // namespace Platform
