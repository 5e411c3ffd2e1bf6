/*
 * Flies the first level of each of the five worlds with the autopilot and compares the flight's
 * own result with what the save holds, before and after StartGame. The world arrives as the test
 * parameter and is turned into a scene index, which picks both the catalogue entry and the level
 * flown.
 */
#include <gtest/gtest.h>

#include "ScenarioFixture.h"
#include "game/data/PlayerSceneStatDataController.h"

namespace VarnelTest
{
namespace
{

using Varnel::LevelSceneType;

class FirstMissionTest : public ScenarioFixture, public ::testing::WithParamInterface<LevelSceneType>
{
};

// The bot wins the world's first level, whatever its type; the result is in the save, also
// after a restart.
TEST_P(FirstMissionTest, AutopilotWinsTheFirstLevelAndTheResultSurvivesARestart)
{
    const int sceneIndex = SceneIndexOf(GetParam());
    ASSERT_GE(sceneIndex, 0) << "no scene of this world in the catalogue";
    Varnel::LevelScene* scene = Varnel::Content::LevelCatalogue::Instance().Library()->GetScene(sceneIndex);
    // Kept as a string of its own, because the lookups after the restart need the id and no longer
    // touch the scene pointer.
    const std::string sceneId = scene->Id();

    const Varnel::AutopilotRun::Result result = Fly(sceneIndex, 0);
    ASSERT_TRUE(result.won) << "penalties " << result.penalties << ", distance " << result.distance;
    EXPECT_EQ(result.type, Varnel::LevelTypeExtension::Name(scene->levels.front().type));
    EXPECT_GE(result.stars, 1);
    EXPECT_GE(result.score, 1000);
    Frames(30); // the save's commit arrives

    // Looks the record up afresh on each call, so one check serves both sides of the restart. A
    // missing record or an empty list gives -1, -1, which cannot match a win of at least one star
    // and 1000 points.
    auto storedBest = [&sceneId]() -> std::pair<int, int>
    {
        auto* stored = Varnel::Data::PlayerSceneStatDataController::Instance().Get(sceneId);
        if (!stored || stored->m_stars.empty() || stored->m_score.empty())
        {
            return {-1, -1};
        }
        return {stored->m_stars[0], stored->m_score[0]};
    };
    EXPECT_EQ(storedBest(), std::make_pair(result.stars, result.score));

    StartGame();
    ASSERT_TRUE(Varnel::Data::PlayerSaveDataController::Instance().Ready());
    EXPECT_EQ(storedBest(), std::make_pair(result.stars, result.score));
}

INSTANTIATE_TEST_SUITE_P(EveryWorld, FirstMissionTest,
                         ::testing::Values(LevelSceneType::Aquatic, LevelSceneType::Terrenial,
                                           LevelSceneType::Volcanic, LevelSceneType::Aerial,
                                           LevelSceneType::Tutorial),
                         [](const auto& info) { return Varnel::LevelSceneTypeExtension::Name(info.param); });

} // namespace
} // namespace VarnelTest
