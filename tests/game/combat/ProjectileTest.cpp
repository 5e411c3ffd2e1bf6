/*
 * Checks the flight of missiles and their reuse: homing, coasting close to the target, expiry,
 * what happens when a target goes away, and how the pool gets a missile back. Tests take a missile
 * from the pool, fire it from a remote starting point and advance the simulation frame by frame,
 * measuring the distance covered between frames. Targets are bare objects that a test moves,
 * switches off or destroys during the flight. The last test builds its own pool to follow a
 * missile's trail and blast.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "CombatFixture.h"

namespace
{

using Engine::GameObject;
using Varnel::Combat::Projectile;
using ProjectileName = Varnel::Combat::ProjectileName;

class ProjectileTest : public VarnelTest::CombatFixture
{
protected:
    void SetUp() override
    {
        CombatFixture::SetUp();
        // Two missiles of each kind. The pool holds eight altogether, so there are four kinds.
        MakeProjectiles(2);
        // Far from the player's jet, so that nothing is touched on the way.
        start = glm::vec3(200.0f, 50.0f, 0.0f);
    }

    // A target without a collider, so that a missile reaching it is not spent by a contact.
    GameObject* Beacon(const glm::vec3& at)
    {
        GameObject* beacon = GameObject::Create("Beacon");
        beacon->GetTransform().SetPosition(at);
        return beacon;
    }

    Projectile& Missile(ProjectileName id = ProjectileName::EnemyMissile)
    {
        Projectile* missile = projectiles->GetProjectileToFire(id);
        // EXPECT rather than ASSERT, because gtest's ASSERT macros work only in functions that
        // return void.
        EXPECT_NE(missile, nullptr);
        return *missile;
    }

    glm::vec3 start{0.0f};
};

// The beacon jumps from 30 units right of the start to 30 units left, roughly a quarter turn for
// the missile. The very next step must already point at the new place and still be a full step of
// 40 / 60 = 0.67 units.
TEST_F(ProjectileTest, AHomingMissileTurnsToItsTargetEveryFrame)
{
    GameObject* beacon = Beacon(start + glm::vec3(30.0f, 0.0f, 30.0f));
    Projectile& missile = Missile();
    missile.Fire(start, beacon->GetTransform(), true, 1.1f);
    Frame();
    beacon->GetTransform().SetPosition(start + glm::vec3(-30.0f, 0.0f, 30.0f));
    // Read after the beacon has moved but before the frame runs, so that the wanted direction is
    // taken from where the step begins.
    const glm::vec3 before = missile.GetTransform().Position();
    Frame();
    const glm::vec3 step = missile.GetTransform().Position() - before;
    const glm::vec3 wanted = glm::normalize(beacon->GetTransform().Position() - before);
    EXPECT_NEAR(glm::dot(glm::normalize(step), wanted), 1.0f, 1e-4f) << "no turn-rate limit";
    EXPECT_NEAR(glm::length(step), 40.0f / 60.0f, 1e-3f) << "40 units per second";
    EXPECT_EQ(missile.Target(), &beacon->GetTransform());
}

TEST_F(ProjectileTest, CloseToItsTargetAMissileCoastsStraightOnAndExpiresAfterItsLifetime)
{
    // 4 units ahead, inside the default minimum homing range of 5.
    GameObject* beacon = Beacon(start + glm::vec3(0.0f, 0.0f, 4.0f));
    Projectile& missile = Missile();
    missile.Fire(start, beacon->GetTransform(), true);
    // Fire was called without its last argument, so the default range applies.
    ASSERT_FLOAT_EQ(missile.seekMinRange, 5.0f);
    Frame();
    EXPECT_EQ(missile.Target(), nullptr);
    // The beacon moves far to the side. A missile that was still homing would now drift in x.
    beacon->GetTransform().SetPosition(start + glm::vec3(50.0f, 0.0f, 0.0f));
    // Starts at 1 for the frame already run above. The limit of 200 keeps a missile that never
    // expires from hanging the test.
    int frames = 1;
    while (missile.GetGameObject().ActiveSelf() && frames < 200)
    {
        Frame();
        ++frames;
    }
    EXPECT_EQ(frames, 120) << "two seconds of flight";
    const glm::vec3 travelled = missile.GetTransform().Position() - start;
    EXPECT_NEAR(travelled.x, 0.0f, 1e-3f) << "no homing once inside the range";
    EXPECT_NEAR(travelled.z, 80.0f, 1.0f) << "2 s at 40 units per second";
}

// Switching a target off and destroying it are different things to a missile: the first leaves it
// something to follow, the second clears its target. It then keeps its last direction instead of
// stopping.
TEST_F(ProjectileTest, AMissileKeepsHomingOnAnInactiveTargetAndFliesOnWhenItIsDestroyed)
{
    GameObject* beacon = Beacon(start + glm::vec3(0.0f, 0.0f, 60.0f));
    Projectile& missile = Missile();
    missile.Fire(start, beacon->GetTransform(), true, 1.1f);
    beacon->SetActive(false);
    Frames(3);
    EXPECT_EQ(missile.Target(), &beacon->GetTransform()) << "the node is still there";

    GameObject::Destroy(beacon);
    // This frame lets the missile notice the loss, so the step measured next is flown without a
    // target.
    Frame();
    const glm::vec3 before = missile.GetTransform().Position();
    Frame();
    EXPECT_EQ(missile.Target(), nullptr);
    EXPECT_GT(missile.GetTransform().Position().z, before.z) << "straight on along its facing";
}

// Once both boss missiles are fired, a further request gives null: the pool neither grows nor
// lends out another kind.
TEST_F(ProjectileTest, TheSpawnerHandsOutFreeMissilesOfTheAskedKindOnly)
{
    Projectile& first = Missile(ProjectileName::BossMissile);
    first.Fire(start);
    Projectile& second = Missile(ProjectileName::BossMissile);
    EXPECT_NE(&first, &second);
    second.Fire(start + glm::vec3(10.0f, 0.0f, 0.0f));
    EXPECT_EQ(projectiles->GetProjectileToFire(ProjectileName::BossMissile), nullptr) << "both in the air";
    EXPECT_EQ(projectiles->FreeCount(ProjectileName::BossMissile), 0);
    EXPECT_EQ(projectiles->FreeCount(ProjectileName::EnemyMissile), 2) << "other kinds are not touched";
    EXPECT_EQ(projectiles->instancePool.size(), 8u) << "nothing is created";

    first.Impact(nullptr);
    // The second missile is still in the air, so the one that has just ended its flight is the
    // only possible answer.
    EXPECT_EQ(projectiles->GetProjectileToFire(ProjectileName::BossMissile), &first);
}

// Trail and blast are children of the missile and would disappear with it at the impact. They are
// therefore moved to the top level and the blast is switched on. The next launch makes them
// children again and puts the trail back at local zero, otherwise it would stay at the old impact
// point.
TEST_F(ProjectileTest, AnImpactLeavesTheTrailAndTheBlastInTheWorldAndTheNextLaunchTakesThemBack)
{
    GameObject* missileTemplate = GameObject::CreateTemplate("Trailed Missile");
    missileTemplate->SetTag(std::string(Varnel::Combat::CombatTags::EnemyProjectile));
    GameObject* trail = GameObject::Create("Trail", missileTemplate);
    trail->AddComponent<Engine::ParticleSystem>();
    GameObject* blast = GameObject::Create("Blast", missileTemplate);
    blast->AddComponent<Engine::ParticleSystem>();
    blast->SetActive(false);
    auto& projectile = missileTemplate->AddConfigured<Projectile>(
        [&](Projectile& p)
        {
            p.id = ProjectileName::DefaultMissile;
            p.trails = trail;
            p.impact = blast;
        });
    auto& pool = GameObject::Create("Pool")->AddConfigured<Varnel::Combat::ProjectileSpawner>(
        [&](Varnel::Combat::ProjectileSpawner& s) { s.templates = {&projectile}; });
    Projectile* missile = pool.GetProjectileToFire(ProjectileName::DefaultMissile);
    ASSERT_NE(missile, nullptr);
    missile->Fire(start);
    Frames(10);
    missile->Impact(nullptr);
    // No frame has run since the call: a direct Impact ends the flight at once.
    EXPECT_FALSE(missile->GetGameObject().ActiveSelf());
    EXPECT_EQ(missile->trails->Parent(), nullptr);
    EXPECT_EQ(missile->impact->Parent(), nullptr);
    EXPECT_TRUE(missile->impact->ActiveSelf());

    missile->Fire(start);
    EXPECT_EQ(missile->trails->Parent(), &missile->GetGameObject());
    EXPECT_EQ(missile->impact->Parent(), &missile->GetGameObject());
    EXPECT_EQ(missile->trails->GetTransform().LocalPosition(), glm::vec3(0.0f));
}

} // namespace
