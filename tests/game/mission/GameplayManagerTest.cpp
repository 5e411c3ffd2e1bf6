/*
 * Checks how a mission run is scored, paused and ended, and how objectives follow it. The tests
 * drive the controller through its handlers, with trigger tags, shots, revives and pans, and then
 * read penalties, score and state back from it. One fixture starts the controller with a frame
 * before each test; the other leaves that frame to the test, so that a read before the start can
 * be checked. An objective built as a local gets its target by hand and is initialized before it
 * follows the run.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/input/GestureRecognizer.h"
#include "game/core/GameManager.h"
#include "game/mission/ExploreLevelObjective.h"
#include "game/mission/GameplayManager.h"
#include "game/mission/MaximumRevivesObjective.h"
#include "game/mission/MaximumTimeObjective.h"
#include "game/mission/MinimumTimeObjective.h"
#include "game/mission/ObjectiveManager.h"
#include "game/mission/SurviveLevelObjective.h"
#include "support/EngineFixture.h"

namespace VarnelTest
{
namespace
{

using Varnel::GameplayManager;

// A mission scene with only its run controller: no level, no player, U = 500.
class GameplayManagerTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        Engine::GameObject* object = Engine::GameObject::Create("Gameplay Manager");
        m_Gameplay = &object->AddComponent<GameplayManager>();
        Frame();
    }
    void TearDown() override
    {
        // The pause flag is set through a static call and is not tied to this scene, so a test
        // that ends paused would hand it on to the next one.
        Varnel::GameManager::SetGamePaused(false);
        EngineFixture::TearDown();
    }
    GameplayManager* m_Gameplay = nullptr;
};

TEST_F(GameplayManagerTest, CollisionsAddPenaltyPointsRoundedOnlyInTheTotalAndTheScoreNeverDropsBelow1000)
{
    m_Gameplay->HandleOnPlayerTriggerEnter("Obstacle");
    EXPECT_FLOAT_EQ(m_Gameplay->PenaltyPoints(), 1815.9f);
    EXPECT_EQ(m_Gameplay->GetPenalties(), 1816);
    m_Gameplay->HandleOnPlayerTriggerEnter("Pole");
    m_Gameplay->HandleOnPlayerTriggerEnter("Enemy projectile");
    EXPECT_EQ(m_Gameplay->GetPenalties(), 6048); // 2 x 1815.9 + 2415.9 = 6047.7
    EXPECT_EQ(m_Gameplay->GetScore(), 1000);
    EXPECT_EQ(m_Gameplay->GetStars(), 0);
}

TEST_F(GameplayManagerTest, AccuracyPenaltyOnlyOnceAShotWasCounted)
{
    EXPECT_EQ(m_Gameplay->MissileAccuracy(), 0.0f);
    EXPECT_EQ(m_Gameplay->GetPenalties(), 0);
    for (int i = 0; i < 4; ++i)
    {
        m_Gameplay->MissileShot();
    }
    m_Gameplay->MissileHit();
    EXPECT_FLOAT_EQ(m_Gameplay->MissileAccuracy(), 0.25f);
    // One hit in four leaves a missed share of 0.75, and 7500 is that share of 10000.
    EXPECT_EQ(m_Gameplay->GetPenalties(), 7500);
}

TEST_F(GameplayManagerTest, RevivesCostTwoUnitsEachAndUnpause)
{
    int revives = 0;
    m_Gameplay->OnGameRevive.Add([&revives] { ++revives; });
    m_Gameplay->PauseGame();
    m_Gameplay->Revive();
    EXPECT_FALSE(m_Gameplay->GamePaused());
    m_Gameplay->Revive();
    EXPECT_EQ(revives, 2);
    EXPECT_EQ(m_Gameplay->GetPenalties(), 2000);
}

TEST_F(GameplayManagerTest, TheGateWithoutAMetObjectiveOnlyTogglesTheRun)
{
    bool completed = false;
    m_Gameplay->OnLevelCompleted.Add([&completed] { completed = true; });
    m_Gameplay->HandleOnPlayerTriggerEnter("Start Stop");
    EXPECT_TRUE(m_Gameplay->GameRunning());
    // The same tag starts and stops: the second pass finds the run going and ends it, but with no
    // objective met it neither completes the level nor pauses the game.
    m_Gameplay->HandleOnPlayerTriggerEnter("Start Stop");
    EXPECT_FALSE(m_Gameplay->GameRunning());
    EXPECT_FALSE(completed);
    EXPECT_FALSE(m_Gameplay->GamePaused());
    m_Gameplay->HandleOnPlayerTriggerEnter("Scene Piece Midpoint");
    EXPECT_EQ(m_Gameplay->TravelledDistance(), 1);
}

// A run controller that has not started yet.
class GameplayManagerStartTest : public EngineFixture
{
};

TEST_F(GameplayManagerStartTest, AReaderBeforeStartAndStartItselfShareOneObjectiveManager)
{
    Engine::GameObject* object = Engine::GameObject::Create("Gameplay Manager");
    auto& gameplay = object->AddComponent<GameplayManager>();
    // The result is not needed, only the side effect: the question makes the controller get its
    // ObjectiveManager early, and Start must take that one over instead of adding a second
    // component.
    gameplay.MainObjective(); // asked before the mission has started
    Varnel::ObjectiveSystem::ObjectiveManager* early = gameplay.ObjectiveManagerInstance();
    Frame(); // Start
    EXPECT_EQ(object->GetComponents<Varnel::ObjectiveSystem::ObjectiveManager>().size(), 1u);
    EXPECT_EQ(gameplay.ObjectiveManagerInstance(), early);
}

TEST_F(GameplayManagerTest, LevelTargetsFollowTheSquareRootOfDifficulty)
{
    using namespace Varnel::ObjectiveSystem;
    struct Case
    {
        float d;
        float explore;
        float survive;
        float maximumTime;
    };
    // The root of 2 is 1.414: 5 x 1.414 = 7.07 gives 7 and 8 x 1.414 = 11.3 gives 11. The time
    // limit grows more slowly, from 40 to 44, where 40 x 1.414 would be 56.6.
    for (const Case& c : {Case{1.0f, 5.0f, 8.0f, 40.0f}, Case{2.0f, 7.0f, 11.0f, 44.0f}})
    {
        EXPECT_EQ(ExploreLevelObjective::TargetFor(c.d), c.explore) << "d = " << c.d;
        EXPECT_EQ(SurviveLevelObjective::TargetFor(c.d), c.survive) << "d = " << c.d;
        EXPECT_EQ(MaximumTimeObjective::TargetFor(c.d), c.maximumTime) << "d = " << c.d;
    }
    MaximumTimeObjective time;
    time.m_Target = MaximumTimeObjective::TargetFor(1.0f);
    EXPECT_EQ(time.TargetDisplay(), "00:40");
    EXPECT_EQ(time.FullTargetDisplay(), "Complete the mission in 00:40");
}

TEST_F(GameplayManagerTest, ReviveAndTimeObjectivesCountFromTheMission)
{
    using namespace Varnel::ObjectiveSystem;
    MaximumRevivesObjective revives;
    revives.m_Target = 1.0f;
    revives.Initialize();
    m_Gameplay->Revive();
    EXPECT_TRUE(revives.Met());
    m_Gameplay->Revive();
    EXPECT_FALSE(revives.Met());

    MinimumTimeObjective minimum;
    minimum.m_Target = 60.0f;
    minimum.Initialize();
    int met = 0;
    minimum.OnObjectiveMet().Add([&met] { ++met; });
    // At 60 frames a second, 3539 frames are 58.98 seconds; with the starting 1 that makes 59.98,
    // just short of 60. Two more frames bring it to 60.02.
    Frames(59 * 60 - 1);
    EXPECT_FALSE(minimum.Met());
    Frames(2); // it starts at 1, so 59 seconds of game time are enough
    EXPECT_TRUE(minimum.Met());
    EXPECT_EQ(met, 1) << "met once, in the frame that passes the target";
    // Both objectives are locals and die before TearDown runs, so they are reset while the run
    // controller still exists.
    revives.Reset();
    minimum.Reset();
}

// A pan whose velocity the test sets.
class SetPan : public Engine::GestureRecognizer
{
public:
    void Process(const Engine::InputFrame&) override {}
    void Set(float velocityX) { SetMotion({}, {}, {velocityX, 0.0f}); }
};

TEST_F(GameplayManagerTest, AScorePastAnIntIsTakenAtItsEndAndABrokenPanAddsNothing)
{
    SetPan pan;
    // Infinity or NaN would stay in the sum for good, since nothing added later makes it finite
    // again, so such a pan has to be dropped whole.
    pan.Set(std::numeric_limits<float>::infinity());
    m_Gameplay->HandleOnPanScreen(pan);
    pan.Set(std::numeric_limits<float>::quiet_NaN());
    m_Gameplay->HandleOnPanScreen(pan);
    EXPECT_EQ(m_Gameplay->FlyingScore(), 0.0f);
    EXPECT_EQ(m_Gameplay->GetScore(), 1000);

    pan.Set(1e30f); // 1e28 points: a float holds it, an int does not
    m_Gameplay->HandleOnPanScreen(pan);
    // Converting a float beyond the range of int is undefined in C++, so the score has to be
    // limited before it is converted.
    EXPECT_EQ(m_Gameplay->GetScore(), std::numeric_limits<int>::max());
}

} // namespace
} // namespace VarnelTest
