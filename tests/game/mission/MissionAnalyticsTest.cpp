/*
 * Plays short missions and checks the reports they leave in a file with one JSON object per line.
 * SetUp selects a level and starts the controller, which already accounts for two lines,
 * level_start and game_start; each test then adds its own ending and reads the whole file back.
 * The order in SetUp matters: the output file and the selected level are in place before the frame
 * that starts the mission, as the first reports need both. TearDown turns the output off before it
 * removes the folder.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../levels/LevelCatalogueFixture.h"
#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"
#include "game/levels/LevelManager.h"
#include "game/levels/LoadScene.h"
#include "game/mission/CombatObjective.h"
#include "game/mission/GameplayManager.h"
#include "platform/analytics/Analytics.h"

namespace VarnelTest
{
namespace
{

// The second level of a combat world at difficulty 2 is selected; the run's reports go to
// analytics.jsonl in a folder of the test's own.
class MissionAnalyticsTest : public LevelCatalogueFixture
{
protected:
    void SetUp() override
    {
        LevelCatalogueFixture::SetUp();
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and the test's name keep test processes that run at the same time out of
        // each other's folders.
        m_Folder = std::filesystem::temp_directory_path() /
                   ("varnel-analytics-" + std::to_string(::getpid()) + "-" + test->name());
        std::filesystem::remove_all(m_Folder);
        std::filesystem::create_directories(m_Folder);
        Platform::Analytics::Instance().SetOutputFile(m_Folder / "analytics.jsonl");
        Platform::Analytics::Instance().ClearRecorded();
        Varnel::LevelScene& world = AddScene("Lava Fields", 3);
        m_World = &world;
        world.SetDifficulty(2.0f);
        world.levels[1].type = Varnel::LevelType::Combat;
        // The level keeps the address of a fixture member, which lives until after TearDown, so
        // the objective outlasts the scene that refers to it.
        world.levels[1].mainObjective = &m_Main;
        Played(world, 1, {3, 0});
        Engine::GameObject::Create("Levels")->AddConfigured<Varnel::LevelManager>(
            [this](Varnel::LevelManager& m) { m.levelLibrary = &library; });
        Varnel::LevelManager::Instance()->SetScene(&world, 1);
        m_Gameplay = &Engine::GameObject::Create("Gameplay Manager")
                          ->AddConfigured<Varnel::GameplayManager>([](Varnel::GameplayManager& g)
                                                                   { g.shipTitle = "FALCON"; });
        Frame();
    }
    void TearDown() override
    {
        Platform::Analytics::Instance().SetOutputFile({});
        Platform::Analytics::Instance().ClearRecorded();
        Varnel::GameManager::SetGamePaused(false);
        LevelCatalogueFixture::TearDown();
        std::filesystem::remove_all(m_Folder);
    }

    // Every line of the file, parsed.
    std::vector<nlohmann::json> Lines() const
    {
        // Nothing is closed or flushed before reading, so a report has to be in the file by the
        // time the call that made it returns. A missing file gives an empty list, and a line that
        // is not whole JSON throws and fails the test.
        std::vector<nlohmann::json> lines;
        std::ifstream in(m_Folder / "analytics.jsonl");
        for (std::string line; std::getline(in, line);)
        {
            lines.push_back(nlohmann::json::parse(line));
        }
        return lines;
    }

    void ExpectLevel(const nlohmann::json& line, const char* event) const
    {
        EXPECT_EQ(line["event"], event);
        // The level's index is 1 but its name counts from one, so the second level reads "LAVA
        // FIELDS - 2".
        EXPECT_EQ(line["name"], "LAVA FIELDS - 2");
        EXPECT_EQ(line["parameters"]["scene_name"], "LAVA FIELDS");
        EXPECT_DOUBLE_EQ(line["parameters"]["difficulty"].get<double>(), m_World->difficulty());
        EXPECT_EQ(line["parameters"]["mission_type"], "Combat");
    }

    Varnel::LevelScene* m_World = nullptr;
    Varnel::ObjectiveSystem::CombatObjective m_Main;
    Varnel::GameplayManager* m_Gameplay = nullptr;
    std::filesystem::path m_Folder;
};

TEST_F(MissionAnalyticsTest, AWonMissionReportsItsStartTheGameAndItsCompletionWithScoreAndStars)
{
    m_Main.SetProgress(m_Main.Target());
    m_Gameplay->HandleOnPlayerTriggerEnter("Start Stop");
    ASSERT_TRUE(m_Gameplay->GamePaused()) << "the gate with the objective met wins";

    const std::vector<nlohmann::json> lines = Lines();
    ASSERT_EQ(lines.size(), 3u);
    ExpectLevel(lines[0], "level_start");
    EXPECT_EQ(lines[0]["parameters"]["ship"], "FALCON");
    EXPECT_EQ(lines[1]["event"], "game_start");
    // The stars 3 and 0 given to Played add up to 3; game_start was written during SetUp, so the
    // three stars won in this test are not in it.
    EXPECT_EQ(lines[1]["parameters"]["total_stars"], 3) << "the stars before this run";
    EXPECT_EQ(lines[1]["parameters"]["total_score"], 200);
    ExpectLevel(lines[2], "level_complete");
    EXPECT_EQ(lines[2]["parameters"]["score"], m_Gameplay->GetScore());
    EXPECT_EQ(lines[2]["parameters"]["stars"], 3);
    EXPECT_TRUE(lines[2]["parameters"]["score"].is_number_integer());
    for (const nlohmann::json& line : lines)
    {
        EXPECT_TRUE(line["time"].is_number_integer());
    }
}

TEST_F(MissionAnalyticsTest, AQuitMissionReportsTheQuitAndALostOneItsFailureWithTheLevelsData)
{
    // The loss comes first and the button still reports a quit after it, so the file ends with
    // both lines in this order.
    m_Gameplay->Lose();
    auto& toMenu = Engine::GameObject::Create("Main Menu Button")->AddComponent<Varnel::LoadScene>();
    toMenu.HandleOnClick();

    const std::vector<nlohmann::json> lines = Lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1]["event"], "game_start");
    ExpectLevel(lines[2], "level_fail");
    // The three are the scene name, the difficulty and the mission type that ExpectLevel reads.
    EXPECT_EQ(lines[2]["parameters"].size(), 3u) << "no score for a lost mission";
    ExpectLevel(lines[3], "level_quit");
    EXPECT_EQ(lines[3]["parameters"].size(), 3u);
}

TEST_F(MissionAnalyticsTest, AButtonToAnotherSceneReportsNoQuit)
{
    auto& toShop = Engine::GameObject::Create("Shop Button")
                       ->AddConfigured<Varnel::LoadScene>([](Varnel::LoadScene& l)
                                                          { l.sceneName = Varnel::SceneNames::Shop; });
    // The same component reports a quit with its default scene but not with the shop, so the two
    // lines from SetUp stay the only ones.
    toShop.HandleOnClick();
    EXPECT_EQ(Lines().size(), 2u) << "only the start and the game start";
}

} // namespace
} // namespace VarnelTest
