#include <filesystem>

#include <gtest/gtest.h>

#include "FakeSaveServices.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "game/data/FileManager.h"
#include "game/data/MiscelleneousDataController.h"
#include "game/data/PlayerSaveDataController.h"

namespace VarnelTest
{
namespace
{

using namespace Varnel::Data;
using Platform::RequestStatus;

std::string Text(const Platform::Bytes& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

// A progress record with visible changes, as the cloud would hold it.
std::string CloudProgress(float coins)
{
    PlayerSaveData record;
    record.Coins = coins;
    record.EnemiesDefeated = 42;
    return SaveJson::Write(record);
}

// A signed-in player with a fake cloud, a private data folder and a fresh controller.
class PlayerSaveDataControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Engine::Log::SetQuiet(true);
        Engine::MainThreadDispatcher::Instance().Clear();
        m_Folder = std::filesystem::temp_directory_path() /
                   ("varnel-save-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_Folder);
        m_OldData = Engine::Paths::DataFolder();
        Engine::Paths::SetDataFolder(m_Folder);
        PlayerSaveDataController::DestroyInstance();
        MiscelleneousDataController::DestroyInstance();
    }
    void TearDown() override
    {
        PlayerSaveDataController::DestroyInstance();
        MiscelleneousDataController::DestroyInstance();
        Engine::MainThreadDispatcher::Instance().Clear();
        Engine::Paths::SetDataFolder(m_OldData);
        std::filesystem::remove_all(m_Folder);
    }

    static PlayerSaveDataController& Controller() { return PlayerSaveDataController::Instance(); }

    // Starts the controller and lets its first load finish.
    // Ready, with the commit of the new player's starting record already made and forgotten.
    PlayerSaveDataController& Started()
    {
        PlayerSaveDataController& controller = Controller();
        Advance();
        m_Cloud.commits.clear();
        return controller;
    }

    // The files of the data folder itself (the local copies have a folder of their own).
    std::vector<std::filesystem::path> Backups() const
    {
        std::vector<std::filesystem::path> files;
        if (std::filesystem::exists(m_Folder))
        {
            for (const auto& entry : std::filesystem::directory_iterator(m_Folder))
            {
                if (entry.is_regular_file())
                {
                    files.push_back(entry.path());
                }
            }
        }
        return files;
    }

    FakeSaveHost m_Host;
    FakeSavedGameService& m_Cloud = m_Host.service;
    std::filesystem::path m_Folder;
    std::filesystem::path m_OldData;
};

TEST_F(PlayerSaveDataControllerTest, AFirstRunWithNoSavedGameGivesAFreshRecordAndOneReady)
{
    PlayerSaveDataController& controller = Controller();
    EXPECT_FALSE(controller.Ready());
    EXPECT_EQ(m_Host.readyCount, 0) << "the download completes later, never inside Instance";

    Advance();
    EXPECT_TRUE(controller.Ready());
    EXPECT_EQ(m_Host.readyCount, 1);
    EXPECT_FLOAT_EQ(controller.Gems(), 10.0f);
    EXPECT_FLOAT_EQ(controller.Coins(), 1000.0f);
    // The new saved game gets the starting record at once, so the account holds it.
    ASSERT_EQ(m_Cloud.commits.size(), 1u);
    EXPECT_EQ(Text(m_Cloud.commits[0]), SaveJson::Write(controller.SaveData()));
}

TEST_F(PlayerSaveDataControllerTest, TheDownloadedRecordReplacesTheOneInMemory)
{
    m_Cloud.SetContent(CloudProgress(321.0f));
    PlayerSaveDataController& controller = Started();
    EXPECT_FLOAT_EQ(controller.Coins(), 321.0f);
    EXPECT_EQ(controller.SaveData().EnemiesDefeated, 42);
}

TEST_F(PlayerSaveDataControllerTest, SigningInAfterStartingSignedOutLoadsOnTheSecondLoad)
{
    m_Cloud.signedIn = false;
    m_Cloud.SetContent(CloudProgress(55.0f));
    PlayerSaveDataController& controller = Started();
    EXPECT_FALSE(controller.Ready());
    EXPECT_EQ(m_Cloud.opens, 0);
    EXPECT_FLOAT_EQ(controller.Coins(), 1000.0f);

    m_Cloud.signedIn = true;
    controller.Load(); // the root object's sign-in relay
    Advance();
    EXPECT_TRUE(controller.Ready());
    EXPECT_EQ(m_Host.readyCount, 1);
    EXPECT_FLOAT_EQ(controller.Coins(), 55.0f);
}

TEST_F(PlayerSaveDataControllerTest, APlayerAlreadySignedInGetsTwoLoadsAndTwoReadies)
{
    m_Cloud.SetContent(CloudProgress(70.0f));
    PlayerSaveDataController& controller = Controller();
    controller.Load();
    Advance();
    EXPECT_EQ(m_Host.readyCount, 2);
    EXPECT_FLOAT_EQ(controller.Coins(), 70.0f);
}

TEST_F(PlayerSaveDataControllerTest, SavingSignedOutSendsNothing)
{
    m_Cloud.signedIn = false;
    PlayerSaveDataController& controller = Started();
    controller.SetCoins(5.0f);
    Advance();
    EXPECT_EQ(m_Cloud.opens, 0);
    EXPECT_TRUE(m_Cloud.commits.empty());
    EXPECT_FLOAT_EQ(controller.Coins(), 5.0f) << "the change stays in memory";
}

TEST_F(PlayerSaveDataControllerTest, ASaveUploadsTheRecordAsCompactJsonBytes)
{
    PlayerSaveDataController& controller = Started();
    controller.SetGems(3.0f);
    Advance();
    ASSERT_EQ(m_Cloud.commits.size(), 1u);
    EXPECT_EQ(Text(m_Cloud.commits[0]), SaveJson::Write(controller.SaveData()));
    EXPECT_EQ(Text(m_Cloud.commits[0]).rfind("{\"Gems\":3.0,", 0), 0u);
}

TEST_F(PlayerSaveDataControllerTest, ContentThatReadsAsNoRecordGivesFreshValuesSilently)
{
    for (const char* content : {"null", "{}"})
    {
        PlayerSaveDataController::DestroyInstance();
        m_Cloud.SetContent(content);
        Engine::LogCapture log;
        PlayerSaveDataController& controller = Started();
        EXPECT_TRUE(controller.Ready()) << content;
        EXPECT_FLOAT_EQ(controller.Coins(), 1000.0f) << content;
        EXPECT_FALSE(log.Contains("Unable to deserialize data")) << content;
        EXPECT_FALSE(log.Contains("Save data was corrupted")) << content;
        EXPECT_TRUE(Backups().empty()) << content;
    }
}

// Unreadable content is kept in the data folder before a fresh record replaces it in
// memory; a save of the untouched fresh record does not overwrite the cloud copy, the first
// real change does (the bytes are kept).
TEST_F(PlayerSaveDataControllerTest, UnreadableContentIsKeptInTheDataFolderBeforeItIsReplaced)
{
    struct Case
    {
        std::string content;
        const char* logLine;
    };
    const Case cases[] = {
        {"{\"Coins\":12", "Unable to deserialize data"},
        {"{\"Coins\":\"many\"}", "Unable to deserialize data"},
        {std::string("{\"Coins\":1\xff}"), "Save data was corrupted"},
    };
    for (const Case& c : cases)
    {
        PlayerSaveDataController::DestroyInstance();
        std::filesystem::remove_all(m_Folder);
        m_Cloud.SetContent(c.content);
        Engine::LogCapture log;
        PlayerSaveDataController& controller = Started();

        EXPECT_TRUE(log.Contains(c.logLine)) << c.content;
        EXPECT_TRUE(controller.Ready());
        EXPECT_FLOAT_EQ(controller.Coins(), 1000.0f);
        const std::vector<std::filesystem::path> backups = Backups();
        ASSERT_EQ(backups.size(), 1u) << c.content;
        EXPECT_EQ(backups[0].filename().string().rfind("cstrsv0.dat.unreadable-", 0), 0u);
        EXPECT_EQ(Text(*FileManager::ReadFile(backups[0])), c.content);
        EXPECT_TRUE(log.Contains(backups[0].string())) << "the log says where the bytes went";

        controller.Save();
        Advance();
        EXPECT_EQ(m_Cloud.ContentText(), c.content) << "never a fresh record over it";
        controller.SetCoins(1001.0f);
        Advance();
        EXPECT_EQ(m_Cloud.ContentText(), SaveJson::Write(controller.SaveData()));
        EXPECT_EQ(Backups().size(), 1u) << "kept once";
    }
}

TEST_F(PlayerSaveDataControllerTest, ACommitThatTimesOutKeepsTheRecordAndIsReported)
{
    PlayerSaveDataController& controller = Started();
    m_Cloud.failure[FakeSavedGameService::Call::Commit] = RequestStatus::TimeoutError;
    Engine::LogCapture log;
    controller.SetCoins(1.0f);
    Advance();
    EXPECT_TRUE(m_Cloud.commits.empty());
    EXPECT_TRUE(log.Contains("Uploaded file to GDrive with status: TimeoutError"));
    EXPECT_FLOAT_EQ(controller.Coins(), 1.0f);

    // The cloud still holds the older record: a reload must not bring it back.
    m_Cloud.failure.clear();
    controller.Load();
    Advance();
    EXPECT_TRUE(controller.Ready());
    EXPECT_FLOAT_EQ(controller.Coins(), 1.0f);
}

TEST_F(PlayerSaveDataControllerTest, AFailedOpenLeavesTheControllerNotReady)
{
    m_Cloud.failure[FakeSavedGameService::Call::Open] = RequestStatus::AuthenticationError;
    Engine::LogCapture log;
    PlayerSaveDataController& controller = Started();
    EXPECT_FALSE(controller.Ready());
    EXPECT_EQ(m_Host.readyCount, 0);
    EXPECT_TRUE(log.Contains("Failed to download from GDrive: AuthenticationError"));
}

// A fresh record saved during start-up must not replace the player's cloud progress, and
// the change it carries (a reward granted before the download) must not be lost either: it
// is merged into the downloaded record.
TEST_F(PlayerSaveDataControllerTest, AChangeSavedBeforeTheFirstDownloadIsMergedIntoTheDownloadedRecord)
{
    const std::string progress = CloudProgress(900.0f);
    m_Cloud.SetContent(progress);
    m_Cloud.delay[FakeSavedGameService::Call::Read] = 2.0;
    PlayerSaveDataController& controller = Controller();
    Engine::LogCapture log;
    controller.SetCoins(controller.Coins() + 50.0f); // a change to the not-yet-loaded record
    Advance(1.0);
    EXPECT_TRUE(m_Cloud.commits.empty()) << "nothing goes before the download";
    EXPECT_EQ(m_Cloud.ContentText(), progress);
    Advance(4.0);

    EXPECT_FLOAT_EQ(controller.Coins(), 950.0f);
    EXPECT_EQ(controller.SaveData().EnemiesDefeated, 42);
    ASSERT_EQ(m_Cloud.commits.size(), 1u);
    EXPECT_EQ(Text(m_Cloud.commits[0]), SaveJson::Write(controller.SaveData()));
    EXPECT_TRUE(log.Contains("held until the saved game has been downloaded"));

    m_Cloud.delay[FakeSavedGameService::Call::Read] = 0.1;
    controller.SetCoins(800.0f); // after the download, saves go out
    Advance();
    ASSERT_EQ(m_Cloud.commits.size(), 2u);
    EXPECT_NE(Text(m_Cloud.commits[1]).find("\"Coins\":800.0"), std::string::npos);
}

// The reload of a new scene is answered after a change made in the meantime.
TEST_F(PlayerSaveDataControllerTest, ADownloadAskedForBeforeALocalChangeDoesNotReplaceIt)
{
    m_Cloud.SetContent(CloudProgress(100.0f));
    PlayerSaveDataController& controller = Started();
    m_Cloud.delay[FakeSavedGameService::Call::Read] = 3.0;
    controller.Load();
    Advance(0.15); // the download has opened; its read is on its way
    controller.SetCoins(150.0f);
    Advance(5.0);

    EXPECT_TRUE(controller.Ready());
    EXPECT_FLOAT_EQ(controller.Coins(), 150.0f);
    EXPECT_NE(m_Cloud.ContentText().find("\"Coins\":150.0"), std::string::npos);
}

TEST_F(PlayerSaveDataControllerTest, ADownloadAskedForWhileAnUploadIsInFlightIsNotApplied)
{
    m_Cloud.SetContent(CloudProgress(100.0f));
    PlayerSaveDataController& controller = Started();
    m_Cloud.delay[FakeSavedGameService::Call::Commit] = 2.0;
    controller.SetCoins(200.0f); // committed at about 2.1 s
    controller.Load();           // reads the old content at about 0.2 s
    Advance(5.0);
    EXPECT_FLOAT_EQ(controller.Coins(), 200.0f);
    EXPECT_TRUE(controller.Ready());

    controller.Load(); // now every change is committed: the cloud copy is current
    Advance();
    EXPECT_FLOAT_EQ(controller.Coins(), 200.0f);
    EXPECT_EQ(m_Host.readyCount, 3);
}

TEST_F(PlayerSaveDataControllerTest, AReloadWithNothingChangedTakesTheCloudCopy)
{
    m_Cloud.SetContent(CloudProgress(100.0f));
    PlayerSaveDataController& controller = Started();
    m_Cloud.SetContent(CloudProgress(444.0f)); // progress made on another device
    controller.Load();
    Advance();
    EXPECT_FLOAT_EQ(controller.Coins(), 444.0f);
}

TEST_F(PlayerSaveDataControllerTest, TheMiscellaneousControllerUsesItsOwnSavedGameAndWaitsForLoad)
{
    MiscelleneousDataController& misc = MiscelleneousDataController::Instance();
    Advance();
    EXPECT_EQ(m_Cloud.opens, 0) << "it does not load on construction";
    misc.Load();
    Advance();
    EXPECT_TRUE(misc.Ready());
    EXPECT_EQ(m_Cloud.stored.filename, "cstrsv6.dat");

    misc.SetEntry("volume", 0.1f);
    misc.SetEntry("name", std::string("ace"));
    PlayerSaveData record;
    record.Coins = 2.0f;
    misc.SetEntry("record", record);
    Advance();
    EXPECT_EQ(misc.MiscData().at("volume"), "0.1");
    EXPECT_EQ(misc.GetEntry<float>("volume"), 0.1f);
    EXPECT_EQ(misc.GetEntry<std::string>("name"), "ace");
    EXPECT_EQ(misc.GetEntry<PlayerSaveData>("record"), record);
    EXPECT_FALSE(misc.GetEntry<int>("missing").has_value());
    EXPECT_FALSE(misc.GetEntry<int>("name").has_value());
    EXPECT_EQ(misc.SavesAskedFor(), 3u);
    EXPECT_EQ(m_Cloud.ContentText(), SaveJson::Write(misc.SaveData())) << "saves close together: one commit";
    EXPECT_EQ(m_Cloud.ContentText().rfind("{\"MiscData\":{", 0), 0u);
}

} // namespace
} // namespace VarnelTest
