#include <gtest/gtest.h>

#include "../player/CombatSceneFixture.h"
#include "game/mission/GameplayManager.h"

namespace VarnelTest
{
namespace
{

using Varnel::GameplayManager;

// A combat scene with its run controller: shots, hits and kills reach the run.
class GameplayCombatTest : public CombatSceneFixture
{
protected:
    void SetUp() override
    {
        CombatSceneFixture::SetUp();
        m_Gameplay = &Engine::GameObject::Create("Gameplay Manager")->AddComponent<GameplayManager>();
    }
    GameplayManager* m_Gameplay = nullptr;
};

TEST_F(GameplayCombatTest, OnlyAMissileThatLeftCountsAsAShot)
{
    Build(1);
    m_Combat->HandleOnDoubleTapScreen(); // no lock: a sound, no shot
    EXPECT_EQ(m_Gameplay->MissileShots(), 0);

    AddEnemy({0.0f, 0.0f, 30.0f});
    m_Combat->SearchTarget();
    m_Combat->HandleOnDoubleTapScreen(); // the only missile leaves
    m_Combat->HandleOnDoubleTapScreen(); // none free: nothing, no shot
    EXPECT_EQ(m_Gameplay->MissileShots(), 1);

    m_AI->ReportMissileShot(); // a friendly's or the airstrike's
    m_AI->ReportMissileHit();
    EXPECT_EQ(m_Gameplay->MissileShots(), 2);
    EXPECT_EQ(m_Gameplay->MissileHits(), 1);
    EXPECT_FLOAT_EQ(m_Gameplay->MissileAccuracy(), 0.5f);
}

TEST_F(GameplayCombatTest, FlyingWithALockedTargetScoresTenPointsASecond)
{
    Build();
    Frames(60);
    EXPECT_FLOAT_EQ(m_Gameplay->FlyingScore(), 0.0f);
    Varnel::Combat::Destructible& enemy = AddEnemy({0.0f, 0.0f, 30.0f});
    m_Combat->SearchTarget();
    ASSERT_TRUE(m_Combat->HasValidTarget());
    Frames(60);
    EXPECT_NEAR(m_Gameplay->FlyingScore(), 10.0f, 0.01f);
    enemy.TakeDamage(100.0f, false);
    EXPECT_EQ(m_Gameplay->KilledEnemies(), 1);
    Frames(60); // the search drops the dead lock within a tenth of a second
    EXPECT_NEAR(m_Gameplay->FlyingScore(), 10.0f, 1.1f);
}

} // namespace
} // namespace VarnelTest
