/*
 * Checks how a scene of levels works out its difficulty, current level, unlocking, completion and
 * saved results, and how the library that holds the scenes orders them. The tests add scenes to
 * the fixture's library, set their public fields or the played records, and read the outcome back
 * through the scene's methods. The played records sit in singleton controllers shared by all
 * scenes, so stars earned in one scene can unlock another.
 */
#include <gtest/gtest.h>

#include "LevelCatalogueFixture.h"

namespace VarnelTest
{
namespace
{

using Varnel::LevelMissionType;
using Varnel::LevelScene;

class LevelSceneTest : public LevelCatalogueFixture
{
};

TEST_F(LevelSceneTest, ACampaignSceneGetsHarderWithEachLevel)
{
    LevelScene& scene = AddScene("campaign", 6);
    scene.m_difficulty = 2.0f;
    scene.difficultyDistribution = 0.1f;
    // Each level index adds one step of the distribution to the base value: 2.0 + 3 * 0.1 = 2.3.
    scene.SetCurrentLevelIndex(3);
    EXPECT_NEAR(scene.difficulty(), 2.3f, 1e-6f);

    struct Case
    {
        float value;
        float stored;
    };
    // SetDifficulty holds the value within 0.5 to 60: 0.1 is raised to 0.5, 7 passes unchanged and
    // 600 is cut to 60.
    for (const Case& c : {Case{0.1f, 0.5f}, Case{7.0f, 7.0f}, Case{600.0f, 60.0f}})
    {
        scene.SetDifficulty(c.value);
        EXPECT_FLOAT_EQ(scene.m_difficulty, c.stored) << c.value;
    }
}

TEST_F(LevelSceneTest, ADailySceneTakesItsDifficultyFromTheNumberOfScenesPlayed)
{
    LevelScene& daily = AddScene("daily", 3);
    daily.missionType = LevelMissionType::Daily;
    // No case below expects 9, so a daily scene that fell back to its own difficulty would fail
    // them all.
    daily.m_difficulty = 9.0f;
    struct Case
    {
        int played;
        float difficulty;
    };
    // The cases fit half the number of played scenes, held within 1 to 60: one scene gives 1 and
    // not 0.5, seven give 3.5, and 200 give 60 and not 100.
    for (const Case& c : {Case{1, 1.0f}, Case{7, 3.5f}, Case{200, 60.0f}})
    {
        std::vector<Varnel::Data::LevelSceneSaveData> scenes;
        for (int i = 0; i < c.played; ++i)
        {
            scenes.emplace_back("scene " + std::to_string(i));
        }
        Varnel::Data::PlayerSceneStatDataController::Instance().SetPlayedScenes(scenes);
        EXPECT_FLOAT_EQ(daily.difficulty(), c.difficulty) << c.played << " played";
    }
}

TEST_F(LevelSceneTest, ADailySceneUsesItsOwnDifficultyUntilTheSaveIsReady)
{
    // The order matters: the old controller goes first and the read delay is set before Instance()
    // makes a new one, so the new one meets the slow service from its first load.
    Varnel::Data::PlayerSaveDataController::DestroyInstance();
    host.service.delay[FakeSavedGameService::Call::Read] = 60.0; // the download is still on its way
    Varnel::Data::PlayerSaveDataController::Instance();
    LevelScene& weekly = AddScene("weekly", 3);
    weekly.missionType = LevelMissionType::Weekly;
    weekly.m_difficulty = 4.0f;
    ASSERT_FALSE(Varnel::Data::PlayerSaveDataController::Instance().Ready());
    EXPECT_FLOAT_EQ(weekly.difficulty(), 4.0f);
}

TEST_F(LevelSceneTest, TheLevelIndexStaysInsideTheScene)
{
    LevelScene& scene = AddScene("six", 6);
    struct Case
    {
        int set;
        int stored;
        bool last;
    };
    // Out-of-range indices are clamped to 0..5 and not refused: -3 becomes 0 and 99 becomes 5,
    // which then counts as the last level.
    for (const Case& c : {Case{-3, 0, false}, Case{99, 5, true}, Case{4, 4, false}, Case{5, 5, true}})
    {
        scene.SetCurrentLevelIndex(c.set);
        EXPECT_EQ(scene.CurrentLevelIndex(), c.stored) << c.set;
        EXPECT_EQ(scene.OnLastLevel(), c.last) << c.set;
        EXPECT_EQ(scene.CurrentLevel(), &scene.levels[static_cast<std::size_t>(c.stored)]);
    }
    LevelScene& empty = AddScene("empty", 0);
    // With no levels there is no valid index to clamp to; the index stays 0 and callers must
    // expect a null level.
    empty.SetCurrentLevelIndex(3);
    EXPECT_EQ(empty.CurrentLevelIndex(), 0);
    EXPECT_EQ(empty.CurrentLevel(), nullptr);
}

TEST_F(LevelSceneTest, UnlockingCountsTheStarsOfEveryPlayedSceneAndCompletionNeedsTheLastLevel)
{
    LevelScene& first = AddScene("first", 3);
    LevelScene& second = AddScene("second", 4, 8);
    // The list holds stars per level, here 3 + 2 + 2 = 7, and 2 is the highest level index played,
    // the last of three levels.
    Played(first, 2, {3, 2, 2});
    EXPECT_FALSE(second.Unlocked()) << "7 stars of 8";
    EXPECT_TRUE(first.Completed());
    // The eighth star comes from the second scene itself, so a scene's own stars count towards its
    // unlocking.
    Played(second, 2, {1});
    EXPECT_TRUE(second.Unlocked());
    EXPECT_FALSE(second.Completed()) << "highest level 2 of 0..3";
    EXPECT_EQ(second.SaveData()->sceneId, "second");
}

TEST_F(LevelSceneTest, ARecordedResultKeepsTheBestStarsAndScoreOfTheCurrentLevel)
{
    LevelScene& scene = AddScene("record", 4);
    scene.UpdateSaveDataForCurrentLevel(2, 500);
    // Stars and score are kept apart: the first run's 2 stars survive beside the second run's 900
    // points.
    scene.UpdateSaveDataForCurrentLevel(1, 900);
    const Varnel::Data::LevelSceneSaveData* record = scene.SaveData();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->highestLevelIndex, 0);
    EXPECT_EQ(record->stars(), 2);
    EXPECT_EQ(record->score(), 900);
}

TEST_F(LevelSceneTest, TheSceneAfterTheLastIsTheFirst)
{
    LevelScene& a = AddScene("a", 1);
    LevelScene& b = AddScene("b", 1);
    LevelScene stranger;
    EXPECT_EQ(library.GetSceneAfter(&a), &b);
    EXPECT_EQ(library.GetSceneAfter(&b), &a);
    // Null and a scene outside the library both lead to the first scene, which agrees with an
    // index of -1 plus one.
    EXPECT_EQ(library.GetSceneAfter(nullptr), &a);
    EXPECT_EQ(library.GetSceneAfter(&stranger), &a);
    EXPECT_EQ(library.GetScene(2), nullptr);
    EXPECT_EQ(library.GetSceneIndex(&stranger), -1);
}

TEST_F(LevelSceneTest, ScenesAreEqualByWorldAndId)
{
    LevelScene& a = AddScene("same", 1);
    LevelScene& b = AddScene("same", 2);
    EXPECT_TRUE(a == b);
    // Equal scenes must hash alike to work as keys. The differing level counts play no part, and
    // no unequal hash is asked for below because collisions are allowed.
    EXPECT_EQ(std::hash<LevelScene>{}(a), std::hash<LevelScene>{}(b));
    b.type = Varnel::LevelSceneType::Volcanic;
    EXPECT_FALSE(a == b);
}

} // namespace
} // namespace VarnelTest
