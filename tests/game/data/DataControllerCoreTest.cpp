// What the save pipeline does when the cloud fails, answers late, loses an answer, or is
// written by someone else at the same time: no saved change may be lost, none counted twice.
#include <filesystem>

#include <gtest/gtest.h>

#include "FakeSaveServices.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "game/data/CloudSaveStatus.h"
#include "game/data/PlayerSaveDataController.h"
#include "game/data/PlayerSceneStatDataController.h"

namespace VarnelTest
{
namespace
{

using namespace Varnel::Data;
using Platform::RequestStatus;
using State = CloudSaveStatus::State;

// The cloud's record at the start of each test: some progress of an earlier session.
PlayerSaveData Earlier()
{
    PlayerSaveData record;
    record.Coins = 900.0f;
    record.EnemiesDefeated = 42;
    record.PlayedScenes.emplace_back("aqua").AddData(0, 2, 500);
    return record;
}

PlayerSaveData Read(const std::string& text)
{
    PlayerSaveData record;
    EXPECT_EQ(SaveJson::Read(text, record), SaveJson::ReadResult::Record) << text;
    return record;
}

int StarsOf(const PlayerSaveData& record, const std::string& scene, std::size_t level)
{
    for (const LevelSceneSaveData& entry : record.PlayedScenes)
    {
        if (entry.sceneId == scene)
        {
            return level < entry.m_stars.size() ? entry.m_stars[level] : 0;
        }
    }
    return 0;
}

// A signed-in player whose earlier progress is in the fake cloud, with local copies kept in
// a data folder of the test's own. Start/Crash/Quit play the runs of the game.
class DataControllerCoreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Engine::Log::SetQuiet(true);
        Engine::MainThreadDispatcher::Instance().Clear();
        CloudSaveStatus::Reset();
        m_Folder = std::filesystem::temp_directory_path() /
                   ("varnel-core-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_Folder);
        m_OldData = Engine::Paths::DataFolder();
        Engine::Paths::SetDataFolder(m_Folder);
        m_Host.localCopyFolder = m_Folder / "saves";
        m_Cloud.SetContent(SaveJson::Write(Earlier()));
        m_Cloud.stored.totalTimePlayedSeconds = 600.0;
        m_Cloud.stored.description = "Saved at: earlier";
        PlayerSaveDataController::DestroyInstance();
    }
    void TearDown() override
    {
        PlayerSaveDataController::DestroyInstance();
        Engine::MainThreadDispatcher::Instance().Clear();
        CloudSaveStatus::Reset();
        Engine::Paths::SetDataFolder(m_OldData);
        std::filesystem::remove_all(m_Folder);
    }

    // A new run: the controller is made (its first download starts) and given time to load.
    PlayerSaveDataController& Start(double seconds = 1.0)
    {
        PlayerSaveDataController& controller = PlayerSaveDataController::Instance();
        Advance(seconds);
        return controller;
    }
    // The process dies: nothing more is heard of requests on their way.
    void Crash()
    {
        PlayerSaveDataController::DestroyInstance();
        Engine::MainThreadDispatcher::Instance().Clear();
    }
    // A clean quit after waiting at most `seconds` for saves in flight.
    bool Quit(double seconds = 2.0)
    {
        const bool sent = DataControllerCore::FlushAll(seconds, [](double step) { Advance(step); });
        Crash();
        return sent;
    }

    // A mission won: stars, score and its reward, saved as the game does.
    static void WinMission(const std::string& scene, int level, int stars, float reward)
    {
        PlayerSceneStatDataController::Instance().Update(scene, level, stars, 100 * stars);
        PlayerSaveDataController& controller = PlayerSaveDataController::Instance();
        controller.SetCoins(controller.Coins() + reward);
    }

    PlayerSaveData CloudRecord() { return Read(m_Cloud.ContentText()); }

    std::vector<std::string> LocalCopies() const
    {
        std::vector<std::string> names;
        if (std::filesystem::exists(m_Host.localCopyFolder))
        {
            for (const auto& entry : std::filesystem::directory_iterator(m_Host.localCopyFolder))
            {
                if (entry.path().extension() == ".copy")
                {
                    names.push_back(entry.path().filename().string());
                }
            }
        }
        return names;
    }

    FakeSaveHost m_Host;
    FakeSavedGameService& m_Cloud = m_Host.service;
    std::filesystem::path m_Folder;
    std::filesystem::path m_OldData;
};

// Every kind of failed commit: the change stays on this device, the player is told, and it is
// sent again with growing pauses (not once a frame) until the cloud takes it.
TEST_F(DataControllerCoreTest, AFailedCommitIsRetriedWithBackOffUntilTheCloudTakesIt)
{
    for (const RequestStatus status :
         {RequestStatus::TimeoutError, RequestStatus::InternalError, RequestStatus::AuthenticationError})
    {
        SCOPED_TRACE(Platform::ToString(status));
        Crash();
        CloudSaveStatus::Reset();
        m_Cloud.failure.clear();
        m_Cloud.SetContent(SaveJson::Write(Earlier()));
        PlayerSaveDataController& controller = Start();
        m_Cloud.commits.clear();
        m_Cloud.failure[FakeSavedGameService::Call::Commit] = status;
        const int opensBefore = m_Cloud.opens;

        WinMission("aqua", 1, 3, 250.0f);
        Advance(1.0);
        EXPECT_EQ(CloudSaveStatus::Current().state, State::Unreachable);
        EXPECT_TRUE(controller.HasUnsentChanges());
        Advance(30.0);
        EXPECT_TRUE(m_Cloud.commits.empty());
        EXPECT_GE(m_Cloud.opens - opensBefore, 4) << "tried again";
        EXPECT_LE(m_Cloud.opens - opensBefore, 7) << "with growing pauses";

        m_Cloud.failure.clear();
        Advance(DataControllerCore::MaxRetrySeconds + 1.0);
        ASSERT_EQ(m_Cloud.commits.size(), 1u);
        EXPECT_EQ(StarsOf(CloudRecord(), "aqua", 1), 3);
        EXPECT_FLOAT_EQ(CloudRecord().Coins, 1150.0f);
        EXPECT_FALSE(controller.HasUnsentChanges());
        EXPECT_EQ(CloudSaveStatus::Current().state, State::Saved);
    }
}

// The change is only in the local copy when the process dies; the next run sends it.
TEST_F(DataControllerCoreTest, AnUnsentSaveSurvivesACrashAndReachesTheCloudAtTheNextStart)
{
    Start();
    m_Cloud.failure[FakeSavedGameService::Call::Commit] = RequestStatus::InternalError;
    WinMission("aqua", 1, 3, 250.0f);
    Advance(5.0);
    Crash();
    EXPECT_EQ(LocalCopies().size(), 1u);

    m_Cloud.failure.clear();
    PlayerSaveDataController& controller = Start();
    EXPECT_TRUE(controller.Ready());
    EXPECT_EQ(StarsOf(controller.SaveData(), "aqua", 1), 3);
    EXPECT_FLOAT_EQ(controller.Coins(), 1150.0f);
    EXPECT_EQ(controller.SaveData().EnemiesDefeated, 42) << "the earlier progress is kept too";
    EXPECT_EQ(StarsOf(CloudRecord(), "aqua", 1), 3);
    EXPECT_FLOAT_EQ(CloudRecord().Coins, 1150.0f);
    EXPECT_EQ(LocalCopies().size(), 1u) << "the copy of the crashed run is folded in and gone";

    Crash(); // nothing is counted twice by a third run
    PlayerSaveDataController& third = Start();
    EXPECT_FLOAT_EQ(third.Coins(), 1150.0f);
}

// A save made while the download is still on its way, then the process dies.
TEST_F(DataControllerCoreTest, ASaveHeldBeforeTheFirstDownloadSurvivesACrash)
{
    m_Cloud.delay[FakeSavedGameService::Call::Read] = 30.0;
    PlayerSaveDataController& controller = Start(0.5);
    EXPECT_FALSE(controller.Ready());
    controller.SetCoins(controller.Coins() + 50.0f); // a reward granted at start-up
    Crash();

    m_Cloud.delay[FakeSavedGameService::Call::Read] = 0.1;
    PlayerSaveDataController& next = Start();
    EXPECT_FLOAT_EQ(next.Coins(), 950.0f);
    EXPECT_EQ(next.SaveData().EnemiesDefeated, 42);
    EXPECT_FLOAT_EQ(CloudRecord().Coins, 950.0f);
}

// The commit went through but its answer never came: the next run must see that it landed
// and not add the same reward again.
TEST_F(DataControllerCoreTest, ACommitWhoseAnswerWasLostIsNotCountedTwice)
{
    Start();
    m_Cloud.loseCommitAnswers = true;
    WinMission("aqua", 1, 3, 300.0f);
    Advance(1.0);
    EXPECT_FLOAT_EQ(CloudRecord().Coins, 1200.0f) << "the commit took effect";
    EXPECT_FALSE(Quit(1.0)) << "but nobody heard of it";

    m_Cloud.loseCommitAnswers = false;
    PlayerSaveDataController& next = Start();
    EXPECT_FLOAT_EQ(next.Coins(), 1200.0f);
    EXPECT_FLOAT_EQ(CloudRecord().Coins, 1200.0f);

    // The same, with another device committing on top before this run came back.
    m_Cloud.loseCommitAnswers = true;
    WinMission("aqua", 2, 1, 100.0f); // 1300, and a new level
    Advance(1.0);
    Crash();
    m_Cloud.loseCommitAnswers = false;
    PlayerSaveData other = CloudRecord();
    other.Coins += 5.0f;
    other.PlayedScenes.emplace_back("lava").AddData(0, 1, 10);
    m_Cloud.SetContent(SaveJson::Write(other));
    PlayerSaveDataController& last = Start();
    EXPECT_FLOAT_EQ(last.Coins(), 1305.0f);
    EXPECT_EQ(StarsOf(last.SaveData(), "lava", 0), 1);
    EXPECT_EQ(StarsOf(last.SaveData(), "aqua", 2), 1);
}

TEST_F(DataControllerCoreTest, QuittingWaitsBrieflyForASaveInFlightAndKeepsWhatDidNotMakeIt)
{
    Start();
    m_Cloud.delay[FakeSavedGameService::Call::Commit] = 0.8;
    WinMission("aqua", 1, 3, 250.0f);
    EXPECT_TRUE(Quit(2.0));
    EXPECT_EQ(StarsOf(CloudRecord(), "aqua", 1), 3);

    Start();
    m_Cloud.delay[FakeSavedGameService::Call::Commit] = 60.0; // longer than the wait
    WinMission("aqua", 2, 2, 50.0f);
    Engine::LogCapture log;
    EXPECT_FALSE(Quit(1.0));
    EXPECT_TRUE(log.Contains("Quitting before the cloud took the progress of cstrsv0.dat"));

    m_Cloud.delay[FakeSavedGameService::Call::Commit] = 0.1;
    PlayerSaveDataController& next = Start();
    EXPECT_EQ(StarsOf(next.SaveData(), "aqua", 2), 2);
    EXPECT_EQ(StarsOf(CloudRecord(), "aqua", 2), 2);
    EXPECT_FLOAT_EQ(CloudRecord().Coins, 1200.0f);
}

// Another device commits between this run's read and its commit: the commit is refused,
// the newer version is read and both are merged.
TEST_F(DataControllerCoreTest, TwoDevicesSavingAtOnceKeepEverythingBothEarned)
{
    PlayerSaveDataController& controller = Start();
    m_Cloud.delay[FakeSavedGameService::Call::Commit] = 1.0;
    WinMission("aqua", 1, 3, 250.0f);
    Advance(0.5); // read; the commit is on its way
    PlayerSaveData tablet = Earlier();
    tablet.Coins += 40.0f;
    tablet.EnemiesDefeated += 8;
    tablet.PlayedScenes.emplace_back("lava").AddData(0, 2, 70);
    m_Cloud.SetContent(SaveJson::Write(tablet));
    Engine::LogCapture log;
    Advance(5.0);

    const PlayerSaveData cloud = CloudRecord();
    EXPECT_EQ(StarsOf(cloud, "aqua", 1), 3);
    EXPECT_EQ(StarsOf(cloud, "lava", 0), 2);
    EXPECT_FLOAT_EQ(cloud.Coins, 900.0f + 250.0f + 40.0f);
    EXPECT_EQ(cloud.EnemiesDefeated, 50);
    EXPECT_EQ(cloud, controller.SaveData()) << "this device sees the tablet's progress too";
    EXPECT_TRUE(log.Contains("met a newer version"));
    EXPECT_EQ(CloudSaveStatus::Current().state, State::Saved) << "a conflict is not an unreachable cloud";
}

// A reload after another device played, with nothing unsent here, takes that progress; with
// something unsent, both are merged.
TEST_F(DataControllerCoreTest, AReloadMergesTheCloudsNewerVersionWithUnsentChanges)
{
    PlayerSaveDataController& controller = Start();
    m_Cloud.failure[FakeSavedGameService::Call::Commit] = RequestStatus::TimeoutError;
    WinMission("aqua", 1, 3, 250.0f);
    Advance(0.5);
    PlayerSaveData tablet = Earlier();
    tablet.PlayedScenes.emplace_back("lava").AddData(0, 2, 70);
    m_Cloud.SetContent(SaveJson::Write(tablet));
    m_Cloud.failure.clear();
    controller.Load(); // a sign-in relay
    Advance(3.0);
    EXPECT_TRUE(controller.Ready());
    EXPECT_EQ(StarsOf(controller.SaveData(), "aqua", 1), 3);
    EXPECT_EQ(StarsOf(controller.SaveData(), "lava", 0), 2);
    EXPECT_EQ(CloudRecord(), controller.SaveData());
}

// An empty saved game is a new player only if it was never written. One that was (played
// time, a description) and is empty now lost its content: it is said, nothing fresh is
// committed over it, and a copy of this device is put back.
TEST_F(DataControllerCoreTest, AnEmptySavedGameThatWasWrittenBeforeIsNotTakenAsANewPlayer)
{
    m_Cloud.content.clear(); // played 600 s, "Saved at: earlier", but no bytes
    Engine::LogCapture log;
    PlayerSaveDataController& controller = Start();
    EXPECT_TRUE(controller.Ready());
    EXPECT_TRUE(m_Cloud.commits.empty()) << "no fresh record is committed";
    EXPECT_TRUE(log.Contains("is empty although it was saved before"));
    EXPECT_EQ(CloudSaveStatus::Current().state, State::Unreadable);
    controller.SetCoins(1.0f); // playing on saves as usual
    Advance();
    EXPECT_EQ(m_Cloud.commits.size(), 1u);
}

TEST_F(DataControllerCoreTest, ASavedGameThatLostItsContentGetsThisDevicesCopyBack)
{
    struct Case
    {
        const char* name;
        double playedSeconds; // 0: the services lost the account, it is new to them
    };
    for (const Case& c : {Case{"emptied", 600.0}, Case{"a new account", 0.0}})
    {
        SCOPED_TRACE(c.name);
        Crash();
        std::filesystem::remove_all(m_Host.localCopyFolder);
        CloudSaveStatus::Reset();
        m_Cloud.SetContent(SaveJson::Write(Earlier()));
        Start();
        WinMission("aqua", 1, 3, 250.0f);
        EXPECT_TRUE(Quit());

        m_Cloud.content.clear();
        m_Cloud.stored.totalTimePlayedSeconds = c.playedSeconds;
        m_Cloud.stored.description = c.playedSeconds > 0.0 ? "Saved at: then" : "";
        PlayerSaveDataController& next = Start();
        EXPECT_EQ(StarsOf(next.SaveData(), "aqua", 1), 3);
        EXPECT_FLOAT_EQ(next.Coins(), 1150.0f);
        EXPECT_EQ(next.SaveData().EnemiesDefeated, 42);
        EXPECT_EQ(CloudRecord(), next.SaveData()) << "and the cloud gets it back";
        EXPECT_EQ(CloudSaveStatus::Current().state, State::Restored);
    }
}

// A brand-new player still gets the starting record at once, copies or not.
TEST_F(DataControllerCoreTest, ANewPlayerGetsTheStartingRecordCommittedAtOnce)
{
    m_Cloud.content.clear();
    m_Cloud.stored.totalTimePlayedSeconds = 0.0;
    m_Cloud.stored.description.clear();
    PlayerSaveDataController& controller = Start();
    ASSERT_EQ(m_Cloud.commits.size(), 1u);
    EXPECT_FLOAT_EQ(controller.Coins(), 1000.0f);
    EXPECT_EQ(CloudSaveStatus::Current().state, State::Saved);
}

// A new player whose first run never got a commit through: nothing was lost, the progress
// simply goes up at the next start (and the player is not told of a restore).
TEST_F(DataControllerCoreTest, AFirstRunThatNeverReachedTheCloudSendsItsProgressAtTheNextStart)
{
    m_Cloud.content.clear();
    m_Cloud.stored.totalTimePlayedSeconds = 0.0;
    m_Cloud.stored.description.clear();
    m_Cloud.failure[FakeSavedGameService::Call::Commit] = RequestStatus::TimeoutError;
    Start();
    WinMission("aqua", 0, 2, 50.0f);
    Advance(2.0);
    Crash();

    m_Cloud.failure.clear();
    CloudSaveStatus::Reset();
    PlayerSaveDataController& next = Start();
    EXPECT_EQ(StarsOf(next.SaveData(), "aqua", 0), 2);
    EXPECT_FLOAT_EQ(CloudRecord().Coins, 1050.0f);
    EXPECT_EQ(CloudSaveStatus::Current().state, State::Saved);
}

// Another player signs in on this device while the first has unsent progress: it is not
// given to them, and it comes back when the first signs in again.
TEST_F(DataControllerCoreTest, UnsentProgressStaysWithItsPlayerAcrossASignInOfAnother)
{
    PlayerSaveDataController& controller = Start();
    const std::string acesCloud = m_Cloud.ContentText();
    m_Cloud.failure[FakeSavedGameService::Call::Commit] = RequestStatus::TimeoutError;
    WinMission("aqua", 1, 3, 250.0f);
    Advance(0.5);

    PlayerSaveData bos;
    bos.Coins = 5.0f;
    m_Host.player = "bo";
    m_Cloud.SetContent(SaveJson::Write(bos));
    m_Cloud.failure.clear();
    controller.Load();
    Advance(3.0);
    EXPECT_FLOAT_EQ(controller.Coins(), 5.0f);
    EXPECT_EQ(StarsOf(controller.SaveData(), "aqua", 1), 0);
    EXPECT_EQ(StarsOf(CloudRecord(), "aqua", 1), 0) << "bo's cloud save has none of ace's progress";

    m_Host.player = "ace";
    m_Cloud.SetContent(acesCloud);
    controller.Load();
    Advance(3.0);
    EXPECT_EQ(StarsOf(controller.SaveData(), "aqua", 1), 3);
    EXPECT_FLOAT_EQ(controller.Coins(), 1150.0f);
    EXPECT_EQ(StarsOf(CloudRecord(), "aqua", 1), 3);
}

} // namespace
} // namespace VarnelTest
