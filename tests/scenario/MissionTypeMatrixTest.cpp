/*
 * Flies the autopilot through one mission for each pairing of world and type, and judges the
 * result by the type. The lists at the end supply the pairs, the test body finds the world's scene
 * and hands the type to the flight, and the naming function labels each case.
 */
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "ScenarioFixture.h"
#include "game/core/LevelType.h"

namespace VarnelTest
{
namespace
{

using Varnel::LevelSceneType;
using Varnel::LevelType;

// Every mission type in every world, at the world's first level: the bot wins, and a fight
// is won by fighting (kills, hits, a destroyed boss), not by flying through the gate.
class MissionTypeMatrixTest : public ScenarioFixture,
                              public ::testing::WithParamInterface<std::tuple<LevelSceneType, LevelType>>
{
};

TEST_P(MissionTypeMatrixTest, AutopilotWinsTheFirstLevelOfTheType)
{
    const auto [world, type] = GetParam();
    const int sceneIndex = SceneIndexOf(world);
    ASSERT_GE(sceneIndex, 0) << "no scene of this world in the catalogue";

    const Varnel::AutopilotRun::Result result = Fly(sceneIndex, 0, 60 * 600, type);
    ASSERT_TRUE(result.won) << "kills " << result.kills << ", damage taken " << result.damageTaken
                            << ", after " << result.gameSeconds << " s";
    // The type asked for is read back from the result, so a run that flew another type cannot
    // pass.
    EXPECT_EQ(result.type, Varnel::LevelTypeExtension::Name(type));
    if (type == LevelType::Exploration)
    {
        EXPECT_EQ(result.kills, 0) << "no enemy flies in an exploration mission";
        EXPECT_EQ(result.missilesFired, 0);
        // Leaves here because the checks below demand kills and hits.
        return;
    }
    EXPECT_GT(result.kills, 0);
    // Misses are allowed: 5 fired with 3 hits passes, 3 fired with 4 hits does not.
    EXPECT_GE(result.missilesFired, result.missileHits) << "every hit was a launched missile first";
    EXPECT_GT(result.missileHits, 0);
    // Exact both ways, so a boss destroyed in any other type fails too.
    EXPECT_EQ(result.bossesDestroyed, type == LevelType::Boss ? 1 : 0);
}

std::string NameOf(const ::testing::TestParamInfo<std::tuple<LevelSceneType, LevelType>>& info)
{
    // Test names must be unique, so both the world and the type go in.
    return Varnel::LevelSceneTypeExtension::Name(std::get<0>(info.param)) +
           Varnel::LevelTypeExtension::Name(std::get<1>(info.param));
}

// Five worlds by five types make 25 cases; one more entry in either list adds five.
INSTANTIATE_TEST_SUITE_P(
    EveryWorldAndType, MissionTypeMatrixTest,
    ::testing::Combine(::testing::Values(LevelSceneType::Aquatic, LevelSceneType::Terrenial,
                                         LevelSceneType::Volcanic, LevelSceneType::Aerial,
                                         LevelSceneType::Tutorial),
                       ::testing::Values(LevelType::Exploration, LevelType::Combat, LevelType::Survival,
                                         LevelType::CoOp, LevelType::Boss)),
    NameOf);

} // namespace
} // namespace VarnelTest
