// `varnel profile show`: a player's rank, counters, achievements and standings from the data folder.
#include <nlohmann/json.hpp>

#include "AppFixture.h"
#include "game/services/GPGSIds.h"
#include "platform/services/LocalServicesStore.h"

namespace VarnelTest
{
namespace
{

using Varnel::GooglePlayGamesServices::GPGSIds;

// Checks the JSON of `profile show` against data whose numbers are known beforehand. Two tests
// fill the local services store directly through SetUpPlayers and then run the command on it. The
// third lets the game make the data over three simulated days and compares the profile with the
// sum of the result lines the flights printed. In each test the data has to be in the store before
// the command that reads it, and the one call made on an empty data folder expects an error.
class ProfileToolsTest : public AppFixture
{
protected:
    // Two players on this machine; ace has a saved game, bob only scores.
    void SetUpPlayers()
    {
        Platform::LocalServicesStore store;
        ASSERT_TRUE(store.Open(Data().string(), Platform::SqliteDatabase::Mode::CreateIfMissing));
        const auto ace = store.FindOrCreatePlayer("ace");
        const auto bob = store.FindOrCreatePlayer("bob");
        ASSERT_TRUE(ace && bob);
        // Ten steps of ten complete the first achievement; ten of fifty leave the second
        // unfinished. That is the family's `completed` of 1 checked below.
        ASSERT_TRUE(store.AddAchievementSteps(ace->id, GPGSIds::achievement_amateur_mercenary, 10, 10));
        ASSERT_TRUE(store.AddAchievementSteps(ace->id, GPGSIds::achievement_rookie_mercenary, 10, 50));
        ASSERT_TRUE(store.ReportScore(ace->id, GPGSIds::leaderboard_mighty_mercenaries, 10));
        // Bob's 25 beats ace's 10 on the same board, so ace stands second and bob heads the top
        // list.
        ASSERT_TRUE(store.ReportScore(bob->id, GPGSIds::leaderboard_mighty_mercenaries, 25));
        Platform::SavedGameMetadata game;
        ASSERT_EQ(store.OpenSavedGame(ace->id, "cstrsv0.dat", "phone",
                                      Platform::ConflictResolutionStrategy::UseLongestPlaytime, game),
                  Platform::RequestStatus::Success);
        // Only part of a record: there is no DaysOfConsecutivePlay, which the profile then shows
        // as 1. The single mission's m_score is the whole total score, and CollectedAchievements
        // is what marks the first reward as collected.
        const std::string record =
            R"({"EnemiesDefeated":10,"DistanceTravelled":42,"MarksmanHitMissions":1,"LevelsWellSurvived":2,)"
            R"("CollectedAchievements":["ach.amateur.mercenary"],)"
            R"("PlayedScenes":[{"sceneId":"s","highestLevelIndex":0,"m_stars":[3],"m_score":[2000000]}]})";
        Platform::SavedGameMetadata committed;
        // The commit takes the metadata that OpenSavedGame filled in, so the save has to be opened
        // first.
        ASSERT_EQ(store.Commit(ace->id, game, {}, Platform::Bytes(record.begin(), record.end()), committed),
                  Platform::RequestStatus::Success);
        // The last player is bob while the first test asks for ace, so that test would fail if
        // `--player` were ignored.
        ASSERT_TRUE(store.SetLastPlayer(bob->id));
    }
};

TEST_F(ProfileToolsTest, ShowsRankCountersFamiliesAndStandingsOfTheNamedPlayer)
{
    SetUpPlayers();
    const Outcome outcome = Run({"profile", "show", "--player", "ace"});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
    const nlohmann::json shown = nlohmann::json::parse(outcome.out);
    EXPECT_EQ(shown["player"], "ace");
    EXPECT_EQ(shown["totalScore"], 2000000);
    EXPECT_EQ(shown["rank"]["name"], "MERCENARY") << "2,000,000 is exactly the Mercenary's target";
    EXPECT_EQ(shown["nextRank"]["name"], "LIEUTENANT");
    // The whole object is compared, so a counter that is added, dropped or renamed fails here too.
    EXPECT_EQ(
        shown["counters"],
        nlohmann::json::parse(
            R"({"enemiesDefeated":10,"distanceTravelled":42,"marksmanHitMissions":1,"levelsWellSurvived":2,)"
            R"("daysOfConsecutivePlay":1})"));

    // The size is asserted before the fixed indexes below are used: reading past the end of a
    // const JSON array is undefined. The indexes also pin the order in which families are listed.
    ASSERT_EQ(shown["achievements"].size(), 6u);
    const nlohmann::json& mercenary = shown["achievements"][4];
    EXPECT_EQ(mercenary["family"], "Mercenary");
    EXPECT_EQ(mercenary["completed"], 1);
    EXPECT_EQ(mercenary["total"], 10);
    EXPECT_EQ(mercenary["rank"], "BEGINNER");
    EXPECT_EQ(mercenary["achievements"][0]["rewardCollected"], true);
    EXPECT_EQ(mercenary["achievements"][1]["steps"], 10);
    EXPECT_EQ(mercenary["achievements"][1]["completed"], false);

    ASSERT_EQ(shown["leaderboards"].size(), 6u);
    const nlohmann::json& mercenaries = shown["leaderboards"][3];
    EXPECT_EQ(mercenaries["title"], "Mighty Mercenaries");
    // Expected from the two reported scores: 25 for bob, then 10 for ace, hence rank 2.
    EXPECT_EQ(mercenaries["player"], nlohmann::json::parse(R"({"rank":2,"player":"ace","score":10})"));
    EXPECT_EQ(mercenaries["top"][0]["player"], "bob");
    // Ace's 2,000,000 exists only in the saved game and was not reported to this board, so there
    // is no standing to show.
    EXPECT_TRUE(shown["leaderboards"][0]["player"].is_null()) << "no mission score yet";
}

TEST_F(ProfileToolsTest, WithoutANameTheLastPlayerIsShownAndAnUnknownOneIsAnError)
{
    // This has to run before SetUpPlayers, while the data folder holds no players.
    EXPECT_EQ(Run({"profile", "show"}).exitCode, 1) << "no games-services data yet";
    SetUpPlayers();
    const Outcome last = Run({"profile", "show"});
    ASSERT_EQ(last.exitCode, 0) << last.err;
    const nlohmann::json shown = nlohmann::json::parse(last.out);
    EXPECT_EQ(shown["player"], "bob");
    EXPECT_EQ(shown["rank"]["name"], "ENSIGN") << "bob never saved: a fresh record";
    EXPECT_EQ(shown["counters"]["enemiesDefeated"], 0);
    const Outcome unknown = Run({"profile", "show", "--player", "carol"});
    EXPECT_EQ(unknown.exitCode, 1);
    EXPECT_NE(unknown.err.find("no player named 'carol'"), std::string::npos) << unknown.err;
}

// A new player as the game meets one: a mission won by the bot on each of three days in a
// row, each run a process of its own; the profile then shows what the missions and the days
// earned, and the rewards are in the save.
TEST_F(ProfileToolsTest, ThreeDaysOfWonMissionsShowInTheProfile)
{
    // The same hour on three dates in a row, so each start falls on the day after the one before
    // and the streak grows 1, 2, 3.
    const char* days[] = {"2026-05-04T18:00", "2026-05-05T18:00", "2026-05-06T18:00"};
    int kills = 0;
    long long distance = 0;
    for (const char* day : days)
    {
        SCOPED_TRACE(day);
        const Outcome flown = Run(
            {"--headless", "--autopilot", "--fixed-step", "--seed", "7", "--player", "pilot", "--now", day});
        ASSERT_EQ(flown.exitCode, 0) << flown.err;
        // The flight prints other text as well, so the result is found by how its line begins.
        const auto line = flown.out.find("{\"scene\"");
        ASSERT_NE(line, std::string::npos) << flown.out;
        // The text is cut at the end of that line. If the line is the last one and has no newline,
        // find gives npos and substr simply takes the rest.
        const nlohmann::json result =
            nlohmann::json::parse(flown.out.substr(line, flown.out.find('\n', line) - line));
        ASSERT_TRUE(result.value("won", false)) << flown.out;
        // Kills and distance are summed over the three flights because the profile's counters
        // build up from run to run.
        kills += result.value("kills", 0);
        distance += result.value("distance", 0LL);
    }
    const Outcome shown = Run({"profile", "show", "--player", "pilot"});
    ASSERT_EQ(shown.exitCode, 0) << shown.err;
    const nlohmann::json profile = nlohmann::json::parse(shown.out);
    EXPECT_EQ(profile["counters"]["daysOfConsecutivePlay"], 3);
    EXPECT_EQ(profile["counters"]["enemiesDefeated"], kills);
    EXPECT_EQ(profile["counters"]["distanceTravelled"], distance);
    // Only the sign is checked: the exact score depends on how the bot flew.
    EXPECT_GT(profile["totalScore"].get<long long>(), 0);
    EXPECT_EQ(profile["rank"]["name"], "ENSIGN") << "three first-level wins are far from the next rank";
    const nlohmann::json& explorer = profile["achievements"][2];
    EXPECT_EQ(explorer["family"], "Explorer");
    EXPECT_GT(explorer["achievements"][0]["steps"].get<int>(), 0) << "distance flown steps the explorer";
    EXPECT_FALSE(profile["leaderboards"][0]["player"].is_null()) << "a mission high score";

    const Outcome save = Run({"save", "show", "--player", "pilot"});
    ASSERT_EQ(save.exitCode, 0) << save.err;
    const nlohmann::json record = nlohmann::json::parse(save.out);
    // Day one makes the record; days two and three pay 500 coins and a booster.
    EXPECT_EQ(record["Inventory"].size(), 1u) << "the third day's booster";
    // A new record holds 1000 coins and day two adds 500. The test asks for strictly more than
    // 1500 because the won missions have to add something of their own.
    EXPECT_GT(record["Coins"].get<double>(), 1000.0 + 500.0) << "day two's reward and the missions' coins";
}

} // namespace
} // namespace VarnelTest
