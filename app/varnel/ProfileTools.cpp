/*
 * Builds one player's progress report as JSON text and prints it. The services database supplies
 * the player, the latest saved game, the achievement steps and the leaderboards, while the content
 * folder supplies the achievement catalogue and the families. ProfileJson gathers these in order
 * and gives up at the first that fails, leaving the reason in error and returning an empty string.
 * ShowProfile turns that result into output and an exit code.
 */
#include "app/varnel/ProfileTools.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>

#include <nlohmann/json.hpp>

#include "content/ProfileContent.h"
#include "engine/core/Paths.h"
#include "game/core/SystemStrings.h"
#include "game/data/PlayerSaveData.h"
#include "game/data/SaveJson.h"
#include "game/profile/AchievementList.h"
#include "game/profile/AchievementRanks.h"
#include "game/profile/PlayerProfileManager.h"
#include "game/profile/PlayerProfileRank.h"
#include "platform/services/AchievementCatalog.h"
#include "platform/services/LocalGamesServices.h"
#include "platform/services/LocalServicesStore.h"

namespace VarnelApp
{

namespace
{

using Json = nlohmann::ordered_json;
using Varnel::Profile::PlayerProfileRank;

constexpr int kStandingRows = 10;

// Serves both the current and the next rank, so the two objects in the document have the same
// shape.
Json RankJson(PlayerProfileRank::Ranks rank)
{
    return Json{{"name", PlayerProfileRank::ToUpperString(rank)},
                {"value", static_cast<int>(rank)},
                {"targetScore", PlayerProfileRank::TargetScore(rank)}};
}

// Shared by the top list and the player's own row, so a reader of the document can treat them
// alike.
Json ScoreRow(const Platform::LeaderboardScore& row)
{
    return Json{{"rank", row.rank}, {"player", row.playerName}, {"score", row.score}};
}

} // namespace

// The database is opened and the player found before the content is loaded, so a wrong folder or
// name is reported ahead of a content problem.
std::string ProfileJson(const std::string& dataFolder, const std::string& player, std::string& error)
{
    // The overload with an error code does not throw; a folder that cannot be examined counts as
    // having no data.
    std::error_code ignored;
    if (!std::filesystem::exists(std::filesystem::path(dataFolder) / Platform::LocalServicesStore::FileName,
                                 ignored))
    {
        error = "there are no games-services data in " + dataFolder;
        return {};
    }
    Platform::LocalServicesStore store;
    // ExistingOnly matches the read-only purpose: showing a profile must not leave a new database
    // behind.
    if (!store.Open(dataFolder, Platform::SqliteDatabase::Mode::ExistingOnly))
    {
        error = "services.db in " + dataFolder + " cannot be read";
        return {};
    }
    // An empty name means the last player. A given name is looked up with FindPlayer, not
    // FindOrCreatePlayer as the save import does, so a mistyped name adds nobody.
    const auto owner = player.empty() ? store.LastPlayer() : store.FindPlayer(player);
    if (!owner)
    {
        error = player.empty() ? "nobody is signed in; name a player"
                               : "there is no player named '" + player + "'";
        return {};
    }
    auto catalog = Platform::AchievementCatalog::LoadFile(
        (Engine::Paths::ContentFolder() / "achievements.json").string(), error);
    // The manager is asked for only once the catalogue has loaded. Either failure leaves profile
    // null, so the check below covers both, and past it catalog can be dereferenced.
    const Varnel::Profile::PlayerProfileManager* profile =
        catalog ? Varnel::Content::ProfileContent::Manager() : nullptr;
    if (!profile)
    {
        // A message left by the catalogue load is more precise, so it is kept; the general one is
        // for families that are missing without any message.
        if (error.empty())
        {
            error = "the achievement families of the content cannot be read";
        }
        return {};
    }

    // A player who never saved has the counters of a fresh record.
    Varnel::Data::PlayerSaveData record;
    if (const auto content = store.LatestContent(
            owner->id, Varnel::SystemStringsExtension::FileName(Varnel::SystemStrings::MainDataSaveFile)))
    {
        // Only a Failed read stops the report. With no saved content this block is skipped and
        // record keeps its defaults.
        const std::string text(content->begin(), content->end());
        if (Varnel::Data::SaveJson::Read(text, record) == Varnel::Data::SaveJson::ReadResult::Failed)
        {
            error = "the saved game of '" + owner->name + "' is not a valid save";
            return {};
        }
    }
    // The rank is not read from the save but worked out from the sum over the played scenes:
    // scores of 300 and 200 give RankForScore 500, and no scenes give 0.
    long long totalScore = 0;
    for (const Varnel::Data::LevelSceneSaveData& scene : record.PlayedScenes)
    {
        totalScore += scene.score();
    }
    const PlayerProfileRank::Ranks rank = PlayerProfileRank::RankForScore(totalScore);

    // ordered_json keeps keys in the order they are added, so the order of these assignments is
    // the order in the printed document.
    Json out;
    out["player"] = owner->name;
    out["rank"] = RankJson(rank);
    out["nextRank"] = RankJson(PlayerProfileRank::NextRank(rank));
    out["totalScore"] = totalScore;
    out["counters"] = Json{{"enemiesDefeated", record.EnemiesDefeated},
                           {"distanceTravelled", record.DistanceTravelled},
                           {"marksmanHitMissions", record.MarksmanHitMissions},
                           {"levelsWellSurvived", record.LevelsWellSurvived},
                           {"daysOfConsecutivePlay", record.DaysOfConsecutivePlay}};

    // If no steps can be had, the map is empty and the achievements below show 0 steps instead of
    // the report failing.
    const std::map<std::string, int> steps =
        store.AchievementSteps(owner->id).value_or(std::map<std::string, int>{});
    // Made an array explicitly, because a default Json is null and an empty list would print as
    // null instead of [].
    Json families = Json::array();
    for (const Varnel::Profile::AchievementList* family : profile->Families())
    {
        Json tiers = Json::array();
        int completed = 0;
        for (const std::string& id : family->achievementIds)
        {
            const Platform::AchievementDescription* description = catalog->FindAchievement(id);
            // At least 1, since an achievement unknown to the catalogue has a total of 0 here, and
            // 0 steps of 0 would count as completed.
            const int total = std::max(1, description ? description->totalSteps : 0);
            const auto found = steps.find(id);
            const int current = found == steps.end() ? 0 : found->second;
            // With a total of 10, 9 steps are not done and 10 or more are. The steps are reported
            // uncapped.
            const bool done = current >= total;
            completed += done ? 1 : 0;
            // Collected rewards come from the saved game, while steps come from the services
            // store, so completed and rewardCollected are independent of each other.
            const bool collected =
                std::find(record.CollectedAchievements.begin(), record.CollectedAchievements.end(), id) !=
                record.CollectedAchievements.end();
            tiers.push_back(Json{{"id", id},
                                 {"title", description ? description->title : id},
                                 {"steps", current},
                                 {"totalSteps", total},
                                 {"completed", done},
                                 {"rewardCollected", collected}});
        }
        // The family's rank depends on completed against the full number of ids, including those
        // the catalogue does not know.
        const int count = static_cast<int>(family->achievementIds.size());
        families.push_back(
            Json{{"family", family->achiementsTitle},
                 {"completed", completed},
                 {"total", count},
                 {"rank", Varnel::Profile::AchievementRanksExtension::ToUpperString(
                              Varnel::Profile::AchievementRanksExtension::FromCompleted(completed, count))},
                 {"achievements", std::move(tiers)}});
    }
    out["achievements"] = std::move(families);

    // The standings use the same owner as the rest of the report. A board without a standing for
    // that player gets a null player, yet keeps its top rows.
    Json boards = Json::array();
    for (const Platform::LeaderboardStanding& standing :
         Platform::LocalGamesServices::Standings(store, *catalog, owner, kStandingRows))
    {
        Json top = Json::array();
        for (const Platform::LeaderboardScore& row : standing.top)
        {
            top.push_back(ScoreRow(row));
        }
        boards.push_back(Json{{"id", standing.id},
                              {"title", standing.title},
                              {"player", standing.player ? ScoreRow(*standing.player) : Json(nullptr)},
                              {"top", std::move(top)}});
    }
    out["leaderboards"] = std::move(boards);
    return out.dump(2);
}

// The document goes to standard output and problems to standard error, so the output can be piped
// as JSON. An empty string is a clear sign of failure, because a finished document has at least
// its braces.
int ShowProfile(const Options& options)
{
    std::string error;
    const std::string json = ProfileJson(Engine::Paths::DataFolder().string(), options.player, error);
    if (json.empty())
    {
        std::cerr << "varnel profile show: " << error << std::endl;
        return 1;
    }
    std::cout << json << std::endl;
    return 0;
}

} // namespace VarnelApp
