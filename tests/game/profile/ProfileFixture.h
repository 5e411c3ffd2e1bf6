/*
 * Gives profile tests a complete but local environment: a fake save host, games services that
 * write to a temporary folder, and a mission whose outcome the test decides. SetUp prepares
 * catalog, services, profile content and save in that order. A test then calls BuildScene, usually
 * SignIn, and WinMission. The helpers run frames after each action because the work behind them
 * finishes over later frames, so a test can check results right after a call. TearDown puts back
 * the global state that SetUp and BuildScene replaced.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/ContentLibrary.h"
#include "content/ProfileContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Paths.h"
#include "engine/core/World.h"
#include "game/core/GameManager.h"
#include "game/data/FakeSaveServices.h"
#include "game/data/PlayerSaveDataController.h"
#include "game/profile/MissionResultSource.h"
#include "game/profile/PlayerProfileManager.h"
#include "game/services/GooglePlayGamesServicesManager.h"
#include "platform/analytics/Analytics.h"
#include "platform/services/AchievementCatalog.h"
#include "platform/services/GamesServices.h"
#include "platform/services/LocalGamesServices.h"
#include "support/EngineFixture.h"

namespace VarnelTest
{

// A scene root with the profile manager of the game's content, the save in an in-memory
// cloud, achievements and leaderboards on the local games services of a folder of its own,
// and a mission whose result and win announcement the test holds.
class ProfileFixture : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        // Process id and test name keep test processes running side by side out of each other's
        // folders. Removing the folder first clears progress left by an earlier run that never
        // reached its teardown.
        m_Folder = std::filesystem::temp_directory_path() /
                   ("varnel-profile-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_Folder);
        // Both providers are static and BuildScene overwrites them, so the previous ones are kept
        // here and restored in TearDown.
        m_SavedLevelCompleted = Varnel::Profile::MissionResultSource::LevelCompletedProvider;
        m_SavedResult = Varnel::Profile::MissionResultSource::ResultProvider;
        Platform::Analytics::Instance().ClearRecorded();
        std::string error;
        auto catalog =
            Platform::AchievementCatalog::LoadFile(VARNEL_TEST_CONTENT_DIR "/achievements.json", error);
        // A failed assertion leaves SetUp at once, so the catalog is not dereferenced below when
        // loading failed.
        ASSERT_TRUE(catalog) << error;
        m_Services = std::make_shared<Platform::LocalGamesServices>(
            Platform::LocalGamesServices::Options{m_Folder.string(), "phone", *catalog});
        m_Services->SetPlayerPicker(Platform::LocalGamesServices::FixedPlayer("ace"));
        // The fixture and the global access point share this client, which lets tests read scores
        // directly from the object the game writes to.
        Platform::GamesServices::SetClient(m_Services);
        m_GamesServices = std::make_unique<Varnel::GooglePlayGamesServices::GooglePlayGamesServicesManager>();
        m_Profile =
            Varnel::Content::ProfileContent::Load(VARNEL_TEST_CONTENT_DIR "/achievement-families.json");
        ASSERT_NE(m_Profile, nullptr);
        // Dropping the old instance makes the next access build a new one, so no save data from an
        // earlier test remains in memory. Loading takes several frames, hence the wait before
        // Ready is checked.
        Varnel::Data::PlayerSaveDataController::DestroyInstance();
        Varnel::Data::PlayerSaveDataController::Instance();
        Frames(60);
        ASSERT_TRUE(Varnel::Data::PlayerSaveDataController::Instance().Ready());
    }

    void TearDown() override
    {
        // The scene goes first, while services, save and providers still exist, and the frames let
        // pending work finish. The rest is then released from the users down to what they use: the
        // services manager before the client, and the client before the folder.
        Engine::World::Instance().DestroyAll();
        Frames(30);
        Varnel::Profile::MissionResultSource::LevelCompletedProvider = m_SavedLevelCompleted;
        Varnel::Profile::MissionResultSource::ResultProvider = m_SavedResult;
        Varnel::Data::PlayerSaveDataController::DestroyInstance();
        m_GamesServices.reset();
        Platform::GamesServices::SetClient(nullptr);
        m_Services.reset();
        Varnel::Content::ContentLibrary::Instance().Unload();
        EngineFixture::TearDown();
        std::filesystem::remove_all(m_Folder);
    }

    // The root of a scene; a mission scene when inMission (the profile hears its win).
    Varnel::GameManager& BuildScene(bool inMission)
    {
        using Varnel::Profile::MissionResultSource;
        // The lambdas capture this and are stored in static variables, so they must not outlive
        // the fixture. A null event tells the profile that there is no mission to listen to.
        MissionResultSource::LevelCompletedProvider = [this, inMission]() -> Engine::Event<>*
        { return inMission ? &m_LevelCompleted : nullptr; };
        // Returns a copy of m_Result as it is at the time of the call, so a test may change the
        // result between wins without building the scene again.
        MissionResultSource::ResultProvider = [this] { return m_Result; };
        Engine::GameObject* root = Engine::GameObject::Create("Game Manager");
        Varnel::GameManager& game = root->AddConfigured<Varnel::GameManager>(
            [this](Varnel::GameManager& g)
            {
                g.SetGooglePlayServices(m_GamesServices.get());
                g.managers = {m_Profile, m_GamesServices.get()};
            });
        Frames(10);
        return game;
    }

    void SignIn()
    {
        Varnel::GameManager::Instance()->SignIn(false);
        Frames(30);
        // A failed assertion in a helper leaves only the helper. The calling test carries on, with
        // the failure recorded.
        ASSERT_TRUE(Varnel::GameManager::Instance()->IsSignedIn());
    }

    // The mission is won: the gameplay manager announces it after storing the result.
    void WinMission()
    {
        m_LevelCompleted.Raise();
        Frames(30);
    }

    // Steps of every tier, from the services.
    int StepsOf(const std::string& id)
    {
        // Stays at -1 when no achievement has this id, which sets an unknown id apart from one
        // with no progress. The callback writes to this local by reference, and the frames below
        // give the answer time to arrive before it is returned.
        int steps = -1;
        m_GamesServices->LoadAchievements(
            [&](bool, const std::vector<Platform::AchievementProgress>& all)
            {
                for (const Platform::AchievementProgress& progress : all)
                {
                    if (progress.id == id)
                    {
                        steps = progress.currentSteps;
                    }
                }
            });
        Frames(5);
        return steps;
    }

    std::filesystem::path m_Folder;
    std::shared_ptr<Platform::LocalGamesServices> m_Services;
    std::unique_ptr<Varnel::GooglePlayGamesServices::GooglePlayGamesServicesManager> m_GamesServices;
    // Not owned: it comes from the loaded content and must not be used after the content library
    // is unloaded.
    Varnel::Profile::PlayerProfileManager* m_Profile = nullptr;
    Engine::Event<> m_LevelCompleted;
    Varnel::Profile::MissionResult m_Result;
    FakeSaveHost m_Host;

private:
    std::function<Engine::Event<>*()> m_SavedLevelCompleted;
    std::function<Varnel::Profile::MissionResult()> m_SavedResult;
};

} // namespace VarnelTest
