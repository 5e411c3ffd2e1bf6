#pragma once

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "content/ContentLibrary.h"
#include "content/course/LevelCatalogue.h"
#include "content/scenes/MissionContent.h"
#include "content/scenes/SceneRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Paths.h"
#include "engine/core/Preferences.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSettings.h"
#include "game/core/GameManager.h"
#include "game/data/FakeSaveServices.h"
#include "game/data/PlayerSaveDataController.h"
#include "game/levels/LevelLibrary.h"
#include "game/levels/LevelScene.h"
#include "game/mission/AutopilotRun.h"
#include "support/EngineFixture.h"

namespace VarnelTest
{

// The save pipeline on the in-memory cloud, telling the running root when the save is ready.
class ScenarioSaveHost : public FakeSaveHost
{
public:
    void DataReady() override
    {
        FakeSaveHost::DataReady();
        if (Varnel::GameManager* root = Varnel::GameManager::Instance())
        {
            root->DataReady();
        }
    }
};

// The whole game on the headless engine: content, scenes, a signed-in player whose
// saved game lives in memory for the life of the test, the main menu loaded.
class ScenarioFixture : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        Engine::Runtime::SetFixedStep(true);
        Engine::Input::Reset();
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        m_Folder = std::filesystem::temp_directory_path() / ("varnel-scenario-" + std::string(test->name()));
        std::filesystem::remove_all(m_Folder);
        Engine::Paths::SetConfigFolder(m_Folder / "config");
        Engine::Paths::SetDataFolder(m_Folder / "data");
        Engine::Preferences::Load();
        Varnel::Data::PlayerSaveDataController::DestroyInstance();
        ASSERT_TRUE(Varnel::Content::ContentLibrary::Instance().Load());
        Varnel::Content::RegisterScenes();
        StartGame();
    }
    void TearDown() override
    {
        Engine::World::Instance().DestroyAll();
        Varnel::Data::PlayerSaveDataController::DestroyInstance();
        Varnel::Content::MissionContent::Unload();
        Varnel::Content::LevelCatalogue::Instance().Unload();
        Varnel::Content::ContentLibrary::Instance().Unload();
        Engine::RenderSettings::SetSkybox(nullptr); // the sky material went with the content
        Engine::Input::Reset();
        EngineFixture::TearDown();
        std::filesystem::remove_all(m_Folder);
    }

    // A fresh process as far as the game can tell: the record is read back from the cloud.
    void StartGame()
    {
        Varnel::Data::PlayerSaveDataController::DestroyInstance();
        ASSERT_TRUE(Engine::SceneManager::LoadScene("Scenes/Main Menu"));
        Varnel::Data::PlayerSaveDataController::Instance();
        for (int i = 0; i < 120 && !Varnel::Data::PlayerSaveDataController::Instance().Ready(); ++i)
        {
            Frame();
        }
    }

    // Runs the bot until it is done or `maxFrames` have passed.
    static Varnel::AutopilotRun::Result Fly(int sceneIndex, int level, int maxFrames = 60 * 600)
    {
        Varnel::AutopilotRun bot(sceneIndex, level);
        for (int i = 0; i < maxFrames && !bot.Done(); ++i)
        {
            bot.Tick(1.0f / 60.0f, true);
            Frame();
        }
        EXPECT_TRUE(bot.Done()) << "the bot stopped while " << bot.PhaseName();
        return bot.GetResult();
    }

    static int SceneIndexOf(Varnel::LevelSceneType world)
    {
        Varnel::LevelLibrary* library = Varnel::Content::LevelCatalogue::Instance().Library();
        for (int i = 0; library && i < library->Count(); ++i)
        {
            if (library->GetScene(i)->type == world)
            {
                return i;
            }
        }
        return -1;
    }

    ScenarioSaveHost m_Host;

private:
    std::filesystem::path m_Folder;
};

} // namespace VarnelTest
