// Every level of the shipped catalogue flown by the bot, a fair stand-in for a good player:
// it wins and meets every side objective, so each level's third star can be earned.
#include <cstdint>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "ScenarioFixture.h"
#include "engine/core/Random.h"

namespace VarnelTest
{
namespace
{

// (scene index, level index) of every level in the catalogue file, in play order.
std::vector<std::pair<int, int>> CatalogueLevels()
{
    std::vector<std::pair<int, int>> levels;
    std::ifstream in(Varnel::Content::LevelCatalogue::DefaultFile());
    const nlohmann::json file = nlohmann::json::parse(in, nullptr, false);
    if (!file.is_object() || !file.contains("scenes"))
    {
        return levels;
    }
    for (std::size_t scene = 0; scene < file["scenes"].size(); ++scene)
    {
        for (std::size_t level = 0; level < file["scenes"][scene]["levels"].size(); ++level)
        {
            levels.emplace_back(static_cast<int>(scene), static_cast<int>(level));
        }
    }
    return levels;
}

class SideObjectivesFlownTest : public ScenarioFixture,
                                public ::testing::WithParamInterface<std::pair<int, int>>
{
};

// The hardest fights are sometimes lost, as a good player sometimes loses them: the bot
// has three tries, each from its own seed, and the side objectives count in the won run.
TEST_P(SideObjectivesFlownTest, TheBotMeetsEverySideObjective)
{
    const auto [scene, level] = GetParam();
    Varnel::AutopilotRun::Result result;
    for (std::uint32_t attempt = 1; attempt <= 3 && !result.won; ++attempt)
    {
        if (attempt > 1)
        {
            StartGame();
        }
        Engine::Random::InitState(attempt);
        result = Fly(scene, level);
    }
    ASSERT_TRUE(result.won) << result.type << ": kills " << result.kills << ", damage taken "
                            << result.damageTaken;
    for (const auto& side : result.sideObjectives)
    {
        EXPECT_TRUE(side.met) << result.scene << " level " << level + 1 << " (" << result.type
                              << "): " << side.id << " ended at " << side.progress << " after "
                              << result.gameSeconds << " s";
    }
    EXPECT_EQ(result.stars, 3);
}

INSTANTIATE_TEST_SUITE_P(EveryCatalogueLevel, SideObjectivesFlownTest, ::testing::ValuesIn(CatalogueLevels()),
                         [](const ::testing::TestParamInfo<std::pair<int, int>>& info) {
                             return "Scene" + std::to_string(info.param.first + 1) + "Level" +
                                    std::to_string(info.param.second + 1);
                         });

} // namespace
} // namespace VarnelTest
