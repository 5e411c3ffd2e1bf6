// The whole save path on the real local games services: GameManager -> save controller
// -> cloud adapter -> games-services manager -> SQLite backend, with faults injected.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "content/ContentLibrary.h"
#include "content/scenes/SceneRoot.h"
#include "engine/core/Paths.h"
#include "engine/core/SceneManager.h"
#include "game/core/GameManager.h"
#include "game/data/PlayerSaveDataController.h"
#include "platform/services/AchievementCatalog.h"
#include "platform/services/GamesServices.h"
#include "platform/services/LocalGamesServices.h"
#include "platform/services/ServicesFaults.h"
#include "support/EngineFixture.h"

using Varnel::GameManager;
using Varnel::Data::PlayerSaveDataController;

namespace
{

class CloudSaveScenarioTest : public VarnelTest::EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        m_Folder = std::filesystem::temp_directory_path() /
                   ("varnel-cloud-" + std::to_string(::getpid()) + "-" +
                    std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(m_Folder);
        m_OldData = Engine::Paths::DataFolder();
        Engine::Paths::SetDataFolder(m_Folder);
        std::string error;
        auto catalog = Platform::AchievementCatalog::LoadFile(
            (Engine::Paths::ContentFolder() / "achievements.json").string(), error);
        ASSERT_TRUE(catalog) << error;
        m_Catalog = *catalog;
    }

    void TearDown() override
    {
        ShutDown();
        EngineFixture::TearDown();
        Engine::Paths::SetDataFolder(m_OldData);
        std::filesystem::remove_all(m_Folder);
    }

    // One run of the game on a device: services, content, a scene with its root.
    void StartRun(const std::string& device, const std::string& player)
    {
        Platform::LocalGamesServices::Options options;
        options.dataFolder = m_Folder.string();
        options.deviceId = device;
        options.catalog = m_Catalog;
        m_Services = std::make_shared<Platform::LocalGamesServices>(std::move(options));
        if (!player.empty())
        {
            m_Services->SelectPlayer(player);
        }
        Platform::GamesServices::SetClient(m_Services);
        Varnel::Content::ContentLibrary::Instance().Load();
        Engine::SceneManager::Register("Scenes/Test", [] { Varnel::Content::BuildSceneRoot(); });
        Engine::SceneManager::LoadScene("Scenes/Test");
        m_Readies = 0;
        GameManager::Instance()->OnReady.Add([this] { ++m_Readies; });
        m_SignIns.clear();
        GameManager::Instance()->OnSignIn.Add([this](bool result) { m_SignIns.push_back(result); });
    }

    // The player presses the sign-in button after the silent sign-in failed.
    void PressSignIn() { GameManager::Instance()->SignIn(false); }

    // A restart: everything of the run goes; the database stays.
    void ShutDown()
    {
        PlayerSaveDataController::DestroyInstance();
        Engine::Runtime::Reset();
        Varnel::Content::ContentLibrary::Instance().Unload();
        Platform::GamesServices::SetClient(nullptr);
        m_Services.reset();
    }

    std::string CloudText(const std::string& player)
    {
        std::string error;
        const auto bytes =
            Platform::LocalGamesServices::ReadLatestContent(m_Folder.string(), player, "cstrsv0.dat", error);
        return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
    }

    std::filesystem::path m_Folder;
    std::filesystem::path m_OldData;
    Platform::AchievementCatalog m_Catalog;
    std::shared_ptr<Platform::LocalGamesServices> m_Services;
    int m_Readies = 0;
    std::vector<bool> m_SignIns;
};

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

} // namespace
