/*
 * Runs the games-services manager over the local backend and checks what a caller sees of sign-in,
 * achievements, leaderboards and saved games. Requests answer later: a test calls the manager,
 * pumps, and only then reads the result. The fixture puts the backend in the process-wide
 * GamesServices slot before it builds a manager, and records each OnSignIn value in m_SignIns.
 * Restart repeats that on the same data folder, so a test can play the next run of the game for
 * the same player.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "game/services/GPGSIds.h"
#include "game/services/GooglePlayGamesServicesManager.h"
#include "platform/services/GamesServices.h"
#include "platform/services/LocalGamesServices.h"
#include "platform/services/ServicesTestFolder.h"

namespace VarnelTest
{
namespace
{

using Platform::LocalGamesServices;
using Platform::RequestStatus;
using Platform::SavedGameMetadata;
using Varnel::GooglePlayGamesServices::GooglePlayGamesServicesManager;
using Varnel::GooglePlayGamesServices::GPGSIds;

// std::count compares whole log lines with this text, so it must match the logged line character
// for character.
constexpr const char* kFailureLine =
    "Failed to update player achievements / leaderboards. Check connection and authentication status";

// The manager over the real local backend with the game's own achievement content.
class GooglePlayGamesServicesManagerTest : public ServicesTestFolder
{
protected:
    void SetUp() override
    {
        ServicesTestFolder::SetUp();
        Restart();
    }

    // The manager goes first, while its client is still there. Clearing the process-wide client
    // next keeps this test's backend from reaching a later test, and the base class comes last
    // because the backend works in its data folder.
    void TearDown() override
    {
        m_Manager.reset();
        Platform::GamesServices::SetClient(nullptr);
        m_Services.reset();
        ServicesTestFolder::TearDown();
    }

    // A new process on the same data folder: a new client and a new manager.
    void Restart()
    {
        m_Manager.reset();
        std::string error;
        auto catalog =
            Platform::AchievementCatalog::LoadFile(VARNEL_TEST_CONTENT_DIR "/achievements.json", error);
        // A failed ASSERT returns from Restart only. During SetUp that also skips the test body,
        // but a test that calls Restart itself would carry on with m_Manager null.
        ASSERT_TRUE(catalog) << error;
        m_Services = std::make_shared<LocalGamesServices>(
            LocalGamesServices::Options{DataFolder(), "phone", *catalog});
        m_Services->SetPlayerPicker(LocalGamesServices::FixedPlayer("ace"));
        // The client must be in place before the manager is built: a manager built without one
        // reports Initialized() as false.
        Platform::GamesServices::SetClient(m_Services);
        m_Manager = std::make_unique<GooglePlayGamesServicesManager>();
        m_Manager->OnSignIn.Add([this](bool status) { m_SignIns.push_back(status); });
        // A restarted run begins with an empty record, so tests count only the events of the
        // current run.
        m_SignIns.clear();
    }

    // False asks for the interactive way in, where the fixed picker answers "ace". The true that
    // this raises is thrown away, so a test that calls this first sees only later events in
    // m_SignIns.
    void SignInInteractively()
    {
        m_Manager->SignIn(false);
        Pump();
        ASSERT_TRUE(m_Manager->IsSignedIn());
        m_SignIns.clear();
    }

    // Asks for the whole list and picks one entry out of it. The callback writes to a local by
    // reference, so the pump must come before the return. An id that is not in the list gives a
    // default-constructed progress, not an error.
    Platform::AchievementProgress ProgressOf(const std::string& id)
    {
        Platform::AchievementProgress found;
        m_Manager->LoadAchievements(
            [&](bool, const std::vector<Platform::AchievementProgress>& all)
            {
                for (const auto& progress : all)
                {
                    if (progress.id == id)
                    {
                        found = progress;
                    }
                }
            });
        Pump();
        return found;
    }

    std::shared_ptr<LocalGamesServices> m_Services;
    std::unique_ptr<GooglePlayGamesServicesManager> m_Manager;
    std::vector<bool> m_SignIns;
};

TEST_F(GooglePlayGamesServicesManagerTest, SceneStartSignsInSilentlyAndReportsTheResultLater)
{
    EXPECT_TRUE(m_Manager->Initialized());
    m_Manager->SceneStart();
    EXPECT_TRUE(m_SignIns.empty()) << "never inside the call";
    Pump();
    EXPECT_EQ(m_SignIns, std::vector<bool>{false}) << "nobody has signed in on this machine yet";
    EXPECT_FALSE(m_Manager->IsSignedIn());
}

TEST_F(GooglePlayGamesServicesManagerTest, InteractiveSignInRaisesTrueAndExposesTheLocalUser)
{
    m_Manager->SignIn(false);
    Pump();
    EXPECT_EQ(m_SignIns, std::vector<bool>{true});
    EXPECT_TRUE(m_Manager->IsSignedIn());
    EXPECT_EQ(m_Manager->LocalUser().userName, "ace");
}

// The first run leaves its player in the data folder, which Restart keeps. SceneStart therefore
// raises true here, where the same call on a fresh folder raises false.
TEST_F(GooglePlayGamesServicesManagerTest, TheNextRunSignsTheLastPlayerInSilently)
{
    SignInInteractively();
    Restart();
    m_Manager->SceneStart();
    Pump();
    EXPECT_EQ(m_SignIns, std::vector<bool>{true});
    EXPECT_EQ(m_Manager->LocalUser().userName, "ace");
}

TEST_F(GooglePlayGamesServicesManagerTest, ACancelledInteractiveSignInRaisesFalse)
{
    // The picker answers with no player, which is how a cancelled dialog looks to the backend. It
    // still has to answer, since the false result comes from that reply.
    m_Services->SetPlayerPicker([](LocalGamesServices::PlayerChosen chosen) { chosen(std::nullopt); });
    m_Manager->SignIn(false);
    Pump();
    EXPECT_EQ(m_SignIns, std::vector<bool>{false});
    EXPECT_FALSE(m_Manager->IsSignedIn());
}

TEST_F(GooglePlayGamesServicesManagerTest, SignInWhileSignedInRaisesNothing)
{
    SignInInteractively();
    m_Manager->SignIn(true);
    m_Manager->SignIn(false);
    m_Manager->SceneStart();
    // The longer pump gives a late event time to turn up, so the empty record means that none of
    // the three calls raised anything.
    Pump(5.0);
    EXPECT_TRUE(m_SignIns.empty());
}

// Signing out also forgets the remembered player, not just the current session. That is why the
// silent sign-in at the end raises false, although the same data folder had a player a moment
// before.
TEST_F(GooglePlayGamesServicesManagerTest, SignOutRaisesNothingAndForgetsThePlayer)
{
    SignInInteractively();
    m_Manager->SignOut(false);
    Pump(5.0);
    EXPECT_TRUE(m_SignIns.empty());
    EXPECT_FALSE(m_Manager->IsSignedIn());
    EXPECT_TRUE(m_Manager->LocalUser().userName.empty());
    m_Manager->SceneStart();
    Pump();
    EXPECT_EQ(m_SignIns, std::vector<bool>{false}) << "the next silent sign-in finds nobody";
}

TEST_F(GooglePlayGamesServicesManagerTest, SceneStopDropsEverySubscriber)
{
    // This removes the handler that Restart attached, so the sign-in below completes with nobody
    // to record it.
    m_Manager->SceneStop();
    m_Manager->SignIn(false);
    Pump();
    EXPECT_TRUE(m_SignIns.empty());
    EXPECT_EQ(m_Manager->OnSignIn.Count(), 1u) << "one empty handler stays attached";
}

TEST_F(GooglePlayGamesServicesManagerTest, AchievementUpdatesStepOrCompleteAndFailuresLogTheLine)
{
    SignInInteractively();
    Engine::LogCapture log;
    // The last argument chooses the unit of the number before it: true means steps, so 4 adds four
    // steps, and false means a percentage, so 100 completes the achievement.
    m_Manager->UpdateAchievement(GPGSIds::achievement_amateur_mercenary, 4, true);
    m_Manager->UpdateAchievement(GPGSIds::achievement_first_touch, 100, false);
    Pump();
    EXPECT_FALSE(log.Contains(kFailureLine));
    EXPECT_EQ(ProgressOf(GPGSIds::achievement_amateur_mercenary).currentSteps, 4);
    EXPECT_TRUE(ProgressOf(GPGSIds::achievement_first_touch).completed) << "100 % as a percentage";

    m_Manager->SignOut(false);
    m_Manager->UpdateAchievement(GPGSIds::achievement_amateur_mercenary, 1, true);
    EXPECT_FALSE(log.Contains(kFailureLine)) << "the failure comes with the completion";
    Pump();
    // The capture has been running since before the two good updates, so a count of exactly one
    // also shows that those logged no failure.
    EXPECT_EQ(std::count(log.Lines().begin(), log.Lines().end(), kFailureLine), 1);
}

TEST_F(GooglePlayGamesServicesManagerTest, LeaderboardReportPostsFiveScoresOutsideAMissionAndSixInside)
{
    SignInInteractively();
    GooglePlayGamesServicesManager::LeaderboardScores scores;
    scores.totalScore = 2'500'000;
    scores.distanceTravelled = 340;
    scores.enemiesDefeated = 25;
    scores.marksmanHitMissions = 3;
    scores.levelsWellSurvived = 2;
    // The source returns a copy of the local scores each time it is asked. Changing scores later
    // is therefore enough for the next report to post new values, with no need to set the source
    // again.
    m_Manager->SetLeaderboardScoresSource([&scores] { return scores; });
    m_Manager->ReportLeaderboardScore();
    Pump();
    // missionScore has not been set, which stands for play outside a mission. Its board gets no
    // score at all, not a zero, while the other five boards are posted.
    EXPECT_EQ(m_Services->BestScore(GPGSIds::leaderboard_mission_high_scores), std::nullopt);
    EXPECT_EQ(m_Services->BestScore(GPGSIds::leaderboard_overall_top_ranks), 2'500'000);
    EXPECT_EQ(m_Services->BestScore(GPGSIds::leaderboard_great_explorers), 340);
    EXPECT_EQ(m_Services->BestScore(GPGSIds::leaderboard_mighty_mercenaries), 25);
    EXPECT_EQ(m_Services->BestScore(GPGSIds::leaderboard_mortal_marksmen), 3);
    EXPECT_EQ(m_Services->BestScore(GPGSIds::leaderboard_gallant_survivors), 2);

    // With a mission score present the same report posts a sixth score, 48000, to the mission
    // board.
    scores.missionScore = 48'000;
    m_Manager->ReportLeaderboardScore();
    Pump();
    EXPECT_EQ(m_Services->BestScore(GPGSIds::leaderboard_mission_high_scores), 48'000);
}

TEST_F(GooglePlayGamesServicesManagerTest, ALeaderboardFailureLogsTheLineOncePerScore)
{
    GooglePlayGamesServicesManager::LeaderboardScores scores;
    m_Manager->SetLeaderboardScoresSource([&scores] { return scores; });
    Engine::LogCapture log;
    m_Manager->ReportLeaderboardScore(); // signed out: all five are refused
    Pump();
    EXPECT_EQ(std::count(log.Lines().begin(), log.Lines().end(), kFailureLine), 5);
}

TEST_F(GooglePlayGamesServicesManagerTest, ACommitAddsOneMinuteOfPlayAndTheSaveTime)
{
    SignInInteractively();
    const auto savedAt = std::chrono::system_clock::from_time_t(1'766'452'560);
    // The clock is frozen so that the text expected here and the one written by each commit are
    // made from the same instant. Otherwise the seconds could move on between the two.
    Engine::WallClock::SetSource([savedAt] { return savedAt; });
    const std::string expected = "Saved at: " + GooglePlayGamesServicesManager::LocalDateTimeText();
    struct Case
    {
        double playedBefore;
        double playedAfter;
    };
    // Each commit adds 60 seconds to what was played before: 0 becomes 60, 59 minutes (3540)
    // becomes one hour (3600), and 2 h 5 min (7500) becomes 2 h 6 min (7560).
    const Case cases[] = {{0.0, 60.0}, {59 * 60.0, 60 * 60.0}, {(2 * 60 + 5) * 60.0, (2 * 60 + 6) * 60.0}};
    for (const Case& c : cases)
    {
        SavedGameMetadata opened;
        m_Manager->ReadSavedGame("cstrsv0.dat",
                                 [&](RequestStatus, const SavedGameMetadata& game) { opened = game; });
        Pump();
        // The played time is put into the metadata handed to WriteSavedGame, so the sum starts
        // from what the caller passes and not from what the previous case stored.
        opened.totalTimePlayedSeconds = c.playedBefore;
        std::optional<RequestStatus> status;
        SavedGameMetadata committed;
        m_Manager->WriteSavedGame(opened, Platform::Bytes{'{', '}'},
                                  [&](RequestStatus s, const SavedGameMetadata& g)
                                  {
                                      status = s;
                                      committed = g;
                                  });
        Pump();
        EXPECT_EQ(status, RequestStatus::Success);
        EXPECT_EQ(committed.totalTimePlayedSeconds, c.playedAfter) << c.playedBefore;
        EXPECT_EQ(committed.description, expected);
    }
    // The clock source is shared by the whole process and must be put back. The checks above are
    // EXPECTs, which do not leave the test, so a failing case still gets here.
    Engine::WallClock::UseSystemClock();
    // The instant lies more than a week before the end of its year, so the year reads 2025 in
    // whatever time zone the test runs.
    EXPECT_NE(expected.find("/2025 "), std::string::npos) << expected;
}

TEST(GooglePlayGamesServicesManagerFormatTest, DateAndTimeReadAsTheDeviceDefault)
{
    struct Case
    {
        int hour;
        int minute;
        const char* text;
    };
    // The hour is shown on a 12-hour clock: 0 reads as 12 AM, 12 as 12 PM and 23 as 11 PM. Minutes
    // and seconds are padded to two digits, as in 12:05:09, but the hour, like the day, is not.
    const Case cases[] = {
        {0, 5, "12/3/2025 12:05:09 AM"},
        {1, 16, "12/3/2025 1:16:09 AM"},
        {12, 0, "12/3/2025 12:00:09 PM"},
        {23, 59, "12/3/2025 11:59:09 PM"},
    };
    for (const Case& c : cases)
    {
        std::tm local{};
        // std::tm counts years from 1900 and months from 0, so 125 and 11 print as 2025 and 12.
        local.tm_year = 125;
        local.tm_mon = 11;
        local.tm_mday = 3;
        local.tm_hour = c.hour;
        local.tm_min = c.minute;
        local.tm_sec = 9;
        EXPECT_EQ(GooglePlayGamesServicesManager::FormatDateTime(local), c.text);
    }
}

TEST_F(GooglePlayGamesServicesManagerTest, ASavedGameReadsBackThroughTheManager)
{
    SignInInteractively();
    SavedGameMetadata opened;
    m_Manager->ReadSavedGame("cstrsv0.dat",
                             [&](RequestStatus, const SavedGameMetadata& game) { opened = game; });
    Pump();
    m_Manager->WriteSavedGame(opened, Platform::Bytes{'h', 'i'},
                              [](RequestStatus, const SavedGameMetadata&) {});
    Pump();
    Platform::Bytes content;
    // The metadata is the one opened before the write, yet the read returns the bytes written
    // since.
    m_Manager->ReadBinaryData(opened, [&](RequestStatus, const Platform::Bytes& bytes) { content = bytes; });
    Pump();
    EXPECT_EQ(content, (Platform::Bytes{'h', 'i'}));
}

TEST_F(GooglePlayGamesServicesManagerTest, WithoutAClientEveryRequestFailsLater)
{
    Platform::GamesServices::SetClient(nullptr);
    auto manager = std::make_unique<GooglePlayGamesServicesManager>();
    EXPECT_FALSE(manager->Initialized());
    std::vector<bool> results;
    manager->OnSignIn.Add([&results](bool status) { results.push_back(status); });
    // Left empty until the callback runs, so "not answered yet" can be told from any real status.
    std::optional<RequestStatus> opened;
    Engine::LogCapture log;
    manager->SignIn(true);
    manager->UpdateAchievement(GPGSIds::achievement_rookie_explorer, 1, true);
    manager->ReadSavedGame("cstrsv0.dat",
                           [&](RequestStatus status, const SavedGameMetadata&) { opened = status; });
    // Even with no client to ask, nothing is answered inside the call. A caller can rely on the
    // same order of events whether or not the platform has games services.
    EXPECT_TRUE(results.empty());
    EXPECT_FALSE(opened);
    Pump();
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_EQ(opened, RequestStatus::InternalError);
    EXPECT_TRUE(log.Contains(kFailureLine));
    EXPECT_FALSE(manager->IsSignedIn());
}

} // namespace
} // namespace VarnelTest
