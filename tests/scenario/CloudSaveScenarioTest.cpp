// The whole save path on the real local games services, with faults injected.
#include <gtest/gtest.h>

#include "CloudSaveFixture.h"
#include "engine/core/Log.h"

using Varnel::GameManager;
using Varnel::Data::PlayerSaveDataController;

namespace
{

using CloudSaveScenarioTest = VarnelTest::CloudSaveFixture;

TEST_F(CloudSaveScenarioTest, ANewPlayerSignsInGetsTheStartingRecordAndKeepsItAcrossARestart)
{
    StartRun("phone", "ace");
    Frames(10);
    EXPECT_EQ(m_SignIns, std::vector<bool>{false}); // nobody signed in on this device yet
    EXPECT_FALSE(GameManager::Instance()->Ready());
    PressSignIn();
    Frames(10);
    EXPECT_EQ(m_SignIns, (std::vector<bool>{false, true}));
    ASSERT_TRUE(GameManager::Instance()->Ready());
    EXPECT_EQ(m_Readies, 1);
    EXPECT_NE(CloudText("ace").find("\"Coins\":1000.0"), std::string::npos);

    PlayerSaveDataController::Instance().SetCoins(1234.0f);
    Frames(10);
    ShutDown();

    StartRun("phone", "");
    Frames(10);
    EXPECT_EQ(m_SignIns, std::vector<bool>{true}); // silently, as the last player of this device
    ASSERT_TRUE(GameManager::Instance()->Ready());
    EXPECT_FLOAT_EQ(PlayerSaveDataController::Instance().Coins(), 1234.0f);
}

TEST_F(CloudSaveScenarioTest, ACommitThatTimesOutLosesNothingAndTheNextSaveCarriesIt)
{
    StartRun("phone", "ace");
    Frames(5);
    PressSignIn();
    Frames(10);
    std::string error;
    m_Services->SetFaults(*Platform::ParseServicesFaults("commit=TimeoutError+once", error));
    PlayerSaveDataController::Instance().SetCoins(500.0f);
    Frames(10);
    EXPECT_EQ(CloudText("ace").find("\"Coins\":500.0"), std::string::npos);
    EXPECT_FLOAT_EQ(PlayerSaveDataController::Instance().Coins(), 500.0f);

    // A reload now must not bring the older cloud copy back over the change.
    PlayerSaveDataController::Instance().Load();
    Frames(10);
    EXPECT_FLOAT_EQ(PlayerSaveDataController::Instance().Coins(), 500.0f);

    PlayerSaveDataController::Instance().SetGems(12.0f);
    Frames(10);
    const std::string cloud = CloudText("ace");
    EXPECT_NE(cloud.find("\"Coins\":500.0"), std::string::npos);
    EXPECT_NE(cloud.find("\"Gems\":12.0"), std::string::npos);
}

TEST_F(CloudSaveScenarioTest, TwoDevicesOnOneAccountOpenTheVersionWithTheLongestPlayedTime)
{
    StartRun("tablet", "ace");
    Frames(5);
    PressSignIn();
    Frames(10);
    for (float coins : {1.0f, 2.0f, 3.0f})
    {
        PlayerSaveDataController::Instance().SetCoins(coins); // each commit adds a minute
        Frames(5);
    }
    ShutDown();

    StartRun("phone", "ace");
    Frames(5);
    PressSignIn();
    Frames(10);
    ASSERT_TRUE(GameManager::Instance()->Ready());
    EXPECT_FLOAT_EQ(PlayerSaveDataController::Instance().Coins(), 3.0f);
}

TEST_F(CloudSaveScenarioTest, ASwappedDownloadAndUploadOrderLosesNoChange)
{
    StartRun("phone", "ace");
    Frames(5);
    std::string error;
    m_Services->SetFaults(*Platform::ParseServicesFaults("swap", error));
    PressSignIn();
    Frames(300); // an unpaired completion under "swap" waits a second for a partner
    ASSERT_TRUE(GameManager::Instance()->Ready());
    Engine::LogCapture log;
    PlayerSaveDataController::Instance().SetCoins(77.0f);
    PlayerSaveDataController::Instance().Load(); // a reload races the upload
    Frames(300);
    EXPECT_FLOAT_EQ(PlayerSaveDataController::Instance().Coins(), 77.0f);
    EXPECT_NE(CloudText("ace").find("\"Coins\":77.0"), std::string::npos);
    EXPECT_TRUE(log.Contains("Kept the record in memory"));
}

// services.db emptied between two runs (a full disk, a sync tool): it is kept aside and
// said, the player signs in again to a new account of the same name, and the copy of this
// device puts the progress back instead of a new player's starting record.
TEST_F(CloudSaveScenarioTest, AnEmptiedServicesDatabaseIsNotANewPlayerThisDevicesCopyPutsTheProgressBack)
{
    StartRun("phone", "ace");
    Frames(5);
    PressSignIn();
    Frames(10);
    ASSERT_TRUE(GameManager::Instance()->Ready());
    PlayerSaveDataController::Instance().SetCoins(4321.0f);
    ASSERT_TRUE(Quit(2.0));
    std::filesystem::resize_file(m_Folder / "services.db", 0);

    Engine::LogCapture log;
    StartRun("phone", "ace");
    EXPECT_NE(m_Services->StartupProblem().find("was empty (0 bytes)"), std::string::npos);
    Frames(5);
    PressSignIn();
    Frames(10);
    ASSERT_TRUE(GameManager::Instance()->Ready());
    EXPECT_FLOAT_EQ(PlayerSaveDataController::Instance().Coins(), 4321.0f);
    EXPECT_NE(CloudText("ace").find("\"Coins\":4321.0"), std::string::npos);
    EXPECT_EQ(Varnel::Data::CloudSaveStatus::Current().state, Varnel::Data::CloudSaveStatus::State::Restored);
    EXPECT_TRUE(log.Contains("was empty (0 bytes)"));
}

} // namespace
