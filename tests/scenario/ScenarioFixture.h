#pragma once

#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "app/autopilot/AutopilotRun.h"
#include "app/autopilot/HeadlessGame.h"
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
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        m_Game.emplace(std::filesystem::temp_directory_path() /
                       ("varnel-scenario-" + std::to_string(::getpid()) + "-" + test->name()));
        ASSERT_TRUE(m_Game->LoadContent());
        StartGame();
    }
    void TearDown() override
    {
        m_Game.reset();
        EngineFixture::TearDown();
    }

    // A fresh process as far as the game can tell: the record is read back from the cloud.
    void StartGame() { ASSERT_TRUE(m_Game->StartGame()); }

    // Runs the bot until it is done or `maxFrames` have passed; with a mission type, that
    // type's scene of the world is flown instead of the level's own.
    static Varnel::AutopilotRun::Result Fly(int sceneIndex, int level, int maxFrames = 60 * 600,
                                            std::optional<Varnel::LevelType> missionType = std::nullopt)
    {
        Varnel::AutopilotRun bot(sceneIndex, level, missionType);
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
        return Varnel::HeadlessGame::SceneIndexOf(world);
    }

    ScenarioSaveHost m_Host;

private:
    std::optional<Varnel::HeadlessGame> m_Game;
};

} // namespace VarnelTest
