#pragma once

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/ContentLibrary.h"
#include "content/scenes/SceneRoot.h"
#include "engine/core/Paths.h"
#include "engine/core/SceneManager.h"
#include "engine/render/RenderSettings.h"
#include "game/core/GameManager.h"
#include "game/data/CloudSaveStatus.h"
#include "game/data/DataControllerCore.h"
#include "game/data/PlayerSaveDataController.h"
#include "platform/services/AchievementCatalog.h"
#include "platform/services/GamesServices.h"
#include "platform/services/LocalGamesServices.h"
#include "platform/services/ServicesFaults.h"
#include "support/EngineFixture.h"

namespace VarnelTest
{

// The whole save path on the real local games services: GameManager -> save controller
// -> cloud adapter -> games-services manager -> SQLite backend, with faults injected. Each
// StartRun / ShutDown pair is one run of the game on a device; the data folder (services.db
// and the local copies) stays between runs.
class CloudSaveFixture : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        Engine::RenderSettings::SetSkybox(nullptr); // no sky here; none left by another test
        Varnel::Data::CloudSaveStatus::Reset();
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
        Varnel::GameManager::Instance()->OnReady.Add([this] { ++m_Readies; });
        m_SignIns.clear();
        Varnel::GameManager::Instance()->OnSignIn.Add([this](bool result) { m_SignIns.push_back(result); });
    }

    // The player presses the sign-in button after the silent sign-in failed.
    void PressSignIn() { Varnel::GameManager::Instance()->SignIn(false); }

    // A quit: saves in flight get at most `seconds` of frames, then the run ends.
    bool Quit(double seconds)
    {
        const bool sent =
            Varnel::Data::DataControllerCore::FlushAll(seconds, [](double step) { Frame(step); });
        ShutDown();
        return sent;
    }

    // A restart, or a crash: everything of the run goes at once, answers on their way are
    // never heard of; the database and the local copies stay.
    void ShutDown()
    {
        Varnel::Data::PlayerSaveDataController::DestroyInstance();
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

} // namespace VarnelTest
