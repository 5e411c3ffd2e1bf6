/*
 * Checks what a won mission does to the player's profile: achievement steps, leaderboard scores,
 * lifetime totals, rank-ups and unlock announcements. A test builds a scene, signs in, fills
 * m_Result and calls WinMission, then reads the effects from the games services, the profile data,
 * the recorded analytics or the profile's own events. The result is fetched through a provider
 * when needed, so it may be set after the scene is built but must be set before the win. Services
 * and save last for the whole test, so progress adds up across several wins and scenes.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ProfileFixture.h"
#include "engine/core/Time.h"
#include "game/data/PlayerProfileDataController.h"
#include "game/data/PlayerSceneStatDataController.h"
#include "game/profile/AchievementList.h"
#include "game/services/GPGSIds.h"

namespace VarnelTest
{
namespace
{

using Varnel::Data::PlayerProfileDataController;
using Varnel::GooglePlayGamesServices::GPGSIds;
using Varnel::Profile::AchievementList;
using Varnel::Profile::MissionResult;
using Ranks = Varnel::Profile::PlayerProfileRank::Ranks;

class PlayerProfileManagerTest : public ProfileFixture
{
protected:
    // Game seconds since the mission scene was loaded, in frames of 1/16 s: exact in the
    // clock's single-precision frame time, so 150 s are 150 s and not a hair more.
    static void FlyFor(double seconds)
    {
        // Restarting the scene clock here leaves out the frames already spent on building the
        // scene and signing in, which would otherwise count as flight time.
        Engine::Time::MarkSceneLoaded();
        // One second is 16 frames, so 89 s take 1424 of them. A part of a frame is dropped.
        for (int frame = 0; frame < static_cast<int>(seconds * 16.0); ++frame)
        {
            Frame(0.0625);
        }
    }
    std::vector<std::string> StepReports() const
    {
        std::vector<std::string> steps;
        for (const auto& event : Platform::Analytics::Instance().Recorded())
        {
            // Entries keep the order in which they were recorded and read like "Mercenary 12", the
            // event's name followed by the steps reported. An event without an integer step_index
            // throws and fails the test.
            if (event.kind == "achievement_step")
            {
                steps.push_back(event.name + " " +
                                std::to_string(std::get<long long>(event.parameters.at("step_index"))));
            }
        }
        return steps;
    }
};

// What each family receives from one won mission; time is the mission's game time.
TEST_F(PlayerProfileManagerTest, AWonMissionStepsTheFamiliesItsNumbersEarn)
{
    // Aviator steps are minutes rounded half to even: 89 s is 1.48 and gives 1, 150 s is 2.5 and
    // gives 2, 210 s is 3.5 and gives 4. Explorer steps equal the distance and mercenary steps the
    // kills. Marksman and survivor earn one step, and only strictly above 0.75, which the survivor
    // needs for health and shield both.
    const struct
    {
        const char* name;
        double seconds;
        MissionResult result; // score, kills, distance, accuracy, health, shield
        int aviator, explorer, marksman, mercenary, survivor;
    } cases[] = {
        {"89 s rounds to a minute", 89.0, {0, 0, 0, 0.0f, 0.5f, 0.5f}, 1, 0, 0, 0, 0},
        {"29 s is no minute", 29.0, {0, 0, 0, 0.0f, 0.5f, 0.5f}, 0, 0, 0, 0, 0},
        {"150 s: 2.5 rounds to even", 150.0, {0, 0, 0, 0.0f, 0.5f, 0.5f}, 2, 0, 0, 0, 0},
        {"210 s: 3.5 rounds to even", 210.0, {0, 0, 0, 0.0f, 0.5f, 0.5f}, 4, 0, 0, 0, 0},
        {"accuracy exactly 0.75 is not a marksman's", 5.0, {0, 3, 7, 0.75f, 0.5f, 0.5f}, 0, 7, 0, 3, 0},
        {"above 0.75 is", 5.0, {0, 2, 4, 0.8f, 0.5f, 0.5f}, 0, 4, 1, 2, 0},
        {"both pools above 0.75 survive well", 5.0, {0, 0, 1, 0.0f, 0.8f, 0.9f}, 0, 1, 0, 0, 1},
        {"a shield of exactly 0.75 does not", 5.0, {0, 0, 1, 0.0f, 1.0f, 0.75f}, 0, 1, 0, 0, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case plays in a fresh scene, but the save and the services keep what earlier cases
        // earned. That is why the expectations compare with values read just before the win
        // instead of with fixed totals.
        Engine::World::Instance().DestroyAll();
        Frames(2);
        BuildScene(true);
        SignIn();
        PlayerProfileDataController& profile = PlayerProfileDataController::Instance();
        const int enemies = profile.EnemiesDefeated();
        const int distance = profile.DistanceTravelled();
        const int marksman = profile.MarksmanHitMissions();
        const int survived = profile.LevelsWellSurvived();
        // The legendary tier stands for its family because lower tiers stop at smaller thresholds.
        // Once an amateur tier is full, a further gain would no longer show in it.
        const struct
        {
            const char* id;
            int steps;
        } tiers[] = {
            {GPGSIds::achievement_legendary_aviator, StepsOf(GPGSIds::achievement_legendary_aviator)},
            {GPGSIds::achievement_legendary_explorer, StepsOf(GPGSIds::achievement_legendary_explorer)},
            {GPGSIds::achievement_legendary_marksman, StepsOf(GPGSIds::achievement_legendary_marksman)},
            {GPGSIds::achievement_legendary_mercenary, StepsOf(GPGSIds::achievement_legendary_mercenary)},
            {GPGSIds::achievement_legendary_survivor, StepsOf(GPGSIds::achievement_legendary_survivor)}};
        m_Result = c.result;
        FlyFor(c.seconds);
        WinMission();

        // Must list the families in the same order as tiers, since both are read with one index.
        const int gained[] = {c.aviator, c.explorer, c.marksman, c.mercenary, c.survivor};
        for (std::size_t i = 0; i < std::size(tiers); ++i)
        {
            EXPECT_EQ(StepsOf(tiers[i].id), tiers[i].steps + gained[i]) << tiers[i].id;
        }
        EXPECT_EQ(profile.EnemiesDefeated(), enemies + c.result.destroyedEnemies);
        EXPECT_EQ(profile.DistanceTravelled(), distance + c.result.travelledDistance);
        EXPECT_EQ(profile.MarksmanHitMissions(), marksman + c.marksman);
        EXPECT_EQ(profile.LevelsWellSurvived(), survived + c.survivor);
    }
}

TEST_F(PlayerProfileManagerTest, EveryTierOfAFamilyGrowsTogetherAndEachStepIsReported)
{
    BuildScene(true);
    SignIn();
    m_Result.destroyedEnemies = 12;
    // One second rounds to zero minutes, which keeps the aviator family out of the reports.
    FlyFor(1.0);
    WinMission();
    for (const std::string& id : m_Profile->mercenaryAchievements->achievementIds)
    {
        // All tiers receive the same 12 steps, but the amateur one is complete at 10 and holds
        // there.
        EXPECT_EQ(StepsOf(id), id == GPGSIds::achievement_amateur_mercenary ? 10 : 12)
            << id << ": a tier stops at its own threshold";
    }
    // There is one report per family, not one per tier. The explorer family reports even a
    // distance of zero, whereas the families that earned nothing send no report.
    EXPECT_EQ(StepReports(), (std::vector<std::string>{"Mercenary 12", "Explorer 0"}))
        << "aviator, marksman and survivor earned nothing";
}

TEST_F(PlayerProfileManagerTest, TheSixLeaderboardsGetTheMissionScoreAndTheLifetimeTotals)
{
    // The stored score of 4,000 differs from the mission's 2,500, so the test can tell the board
    // fed by the mission from the one fed by the saved total.
    Varnel::Data::PlayerSceneStatDataController::Instance().Update("scene", 0, 3, 4'000);
    BuildScene(true);
    SignIn();
    m_Result = MissionResult{2'500, 6, 40, 0.9f, 0.9f, 0.9f};
    WinMission();
    const struct
    {
        const char* board;
        long long score;
    } expected[] = {
        {GPGSIds::leaderboard_mission_high_scores, 2'500}, {GPGSIds::leaderboard_overall_top_ranks, 4'000},
        {GPGSIds::leaderboard_great_explorers, 40},        {GPGSIds::leaderboard_mighty_mercenaries, 6},
        {GPGSIds::leaderboard_mortal_marksmen, 1},         {GPGSIds::leaderboard_gallant_survivors, 1},
    };
    for (const auto& e : expected)
    {
        // A board that never received a score reads as -1, which matches none of the expected
        // values.
        EXPECT_EQ(m_Services->BestScore(e.board).value_or(-1), e.score) << e.board;
    }
}

TEST_F(PlayerProfileManagerTest, ARankUpIsAnnouncedOnceWithTheRanksBeforeAndAfter)
{
    BuildScene(true);
    SignIn();
    std::vector<std::pair<Ranks, Ranks>> rankUps;
    m_Profile->OnRankUp.Add([&](Ranks before, Ranks now) { rankUps.emplace_back(before, now); }, this);
    // The profile manager belongs to the loaded content and not to the scene, so it survives this
    // call and keeps the handler added above.
    Engine::World::Instance().DestroyAll(); // the next mission scene starts at Ensign
    Frames(2);
    BuildScene(true);
    ASSERT_EQ(m_Profile->playerRank, static_cast<int>(Ranks::Ensign));
    // The gameplay manager stores the result before it announces the win.
    Varnel::Data::PlayerSceneStatDataController::Instance().Update("scene", 0, 3, 7'000'000);
    WinMission();
    // 7,000,000 lies past both the Mercenary target of 2,000,000 and the Lieutenant target of
    // 6,750,000. The jump is announced as a single step from the old rank to the new one, without
    // the rank in between.
    EXPECT_EQ(rankUps, (std::vector<std::pair<Ranks, Ranks>>{{Ranks::Ensign, Ranks::Lieutenant}}));
    bool levelUp = false;
    for (const auto& event : Platform::Analytics::Instance().Recorded())
    {
        levelUp = levelUp || (event.kind == "level_up" && event.name == "Lieutenant");
    }
    EXPECT_TRUE(levelUp);
    // The stored total has not changed, so a second win finds the same rank and must stay silent.
    WinMission();
    EXPECT_EQ(rankUps.size(), 1u) << "the rank held now is the one compared with";
    // The handler holds a reference to the local vector. It has to be removed before the test
    // returns, because teardown still runs frames while the profile manager is loaded.
    m_Profile->OnRankUp.RemoveOwner(this);
}

TEST_F(PlayerProfileManagerTest, AnUnlockedTierIsAnnouncedWhenTheProgressIsReadBack)
{
    BuildScene(true);
    SignIn();
    std::vector<std::string> unlocked;
    m_Profile->OnAchievementUnlocked.Add([&](const AchievementList& family, const std::string& id)
                                         { unlocked.push_back(family.achiementsTitle + " " + id); },
                                         this);
    // Nine kills leave the tier one step short, and the single kill of the next win completes it
    // at 9 + 1 = 10. Steps therefore add up across missions.
    m_Result.destroyedEnemies = 9;
    WinMission();
    EXPECT_TRUE(unlocked.empty()) << "amateur mercenary needs 10";
    m_Result.destroyedEnemies = 1;
    WinMission();
    EXPECT_EQ(unlocked,
              std::vector<std::string>{std::string("Mercenary ") + GPGSIds::achievement_amateur_mercenary});
    EXPECT_EQ(m_Profile->GetCompleteAchievementCount(*m_Profile->mercenaryAchievements), 1);
    m_Profile->OnAchievementUnlocked.RemoveOwner(this);
}

TEST_F(PlayerProfileManagerTest, OutsideAMissionNothingListensForAWin)
{
    BuildScene(false);
    SignIn();
    m_Result.destroyedEnemies = 5;
    // The event is raised as usual, but the scene was built without offering it to the profile.
    // The five kills must reach neither the lifetime total nor the achievement.
    WinMission();
    EXPECT_EQ(PlayerProfileDataController::Instance().EnemiesDefeated(), 0);
    EXPECT_EQ(StepsOf(GPGSIds::achievement_amateur_mercenary), 0);
}

} // namespace
} // namespace VarnelTest
