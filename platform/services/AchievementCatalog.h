#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/GamesServicesTypes.h"

namespace Platform
{

struct LeaderboardDescription
{
    std::string name; // the game's constant name, e.g. leaderboard_great_explorers
    std::string id;
    std::string title;
};

// The games-services configuration: which achievements and leaderboards exist, read
// from a JSON content file:
//   {"achievements": [{"name", "id", "title", "description", "steps"}...],
//    "leaderboards": [{"name", "id", "title"}...]}
// steps 0 makes a standard (unlock-only) achievement.
class AchievementCatalog
{
public:
    struct Entry
    {
        std::string name;
        AchievementDescription description;
    };

    // On failure returns nothing and error names the source, the member and the problem.
    static std::optional<AchievementCatalog> Parse(std::string_view json, const std::string& sourceName,
                                                   std::string& error);
    static std::optional<AchievementCatalog> LoadFile(const std::string& path, std::string& error);

    const std::vector<Entry>& Achievements() const { return m_Achievements; }
    const std::vector<LeaderboardDescription>& Leaderboards() const { return m_Leaderboards; }

    const AchievementDescription* FindAchievement(std::string_view id) const;
    const LeaderboardDescription* FindLeaderboard(std::string_view id) const;

private:
    std::vector<Entry> m_Achievements;
    std::vector<LeaderboardDescription> m_Leaderboards;
};

} // namespace Platform
