/*
 * Checks how things with health take damage, die and come back whole, and what else reacts to it:
 * the enemy registry, boss parts, smoke and a tower's explosion. The builders below make an
 * object, attach listeners that fill the counters, and hand it to the test. A test then changes
 * health directly or lets missiles fly for a number of simulated frames, and compares health with
 * the counters. The pools, the registry and the hit and kill counts come from the shared combat
 * fixture.
 */
#include <vector>

#include <gtest/gtest.h>

#include "CombatFixture.h"
#include "engine/render/ParticleSystem.h"
#include "game/combat/BossPart.h"
#include "game/combat/Destructible.h"
#include "game/combat/DestructibleSmoke.h"
#include "game/combat/EnemyTargetLock.h"
#include "game/combat/ShootableDestructible.h"

namespace
{

using Engine::GameObject;
using Varnel::Combat::BossPart;
using Varnel::Combat::Destructible;
using Varnel::Combat::Projectile;
using Varnel::Combat::ShootableDestructible;
using ProjectileName = Varnel::Combat::ProjectileName;

// Both counters are shared by every crate a test makes, so a test that makes several, or wants
// only the latest events, resets them itself.
class DestructibleTest : public VarnelTest::CombatFixture
{
protected:
    Destructible& MakeDestructible(float maxHealth)
    {
        auto& destructible = GameObject::Create("Crate")->AddConfigured<Destructible>(
            [&](Destructible& d) { d.SetMaxHealth(maxHealth); });
        // The listeners are attached after the crate has been added and configured, so anything
        // announced during that set-up is not recorded.
        destructible.OnDeath.Add([this](Destructible*) { ++deaths; });
        destructible.OnHealthPercentChanged.Add([this](float fraction) { fractions.push_back(fraction); });
        return destructible;
    }

    // A shootable tower 30 units ahead with an explosion child and a lock marker.
    ShootableDestructible& MakeShootable(float maxHealth = 40.0f)
    {
        // The children are made before the component is added, because its configuration needs
        // pointers to the explosion and the lock.
        GameObject* tower = GameObject::Create("Tower");
        tower->GetTransform().SetPosition({0.0f, 6.0f, 30.0f});
        Engine::Collider::AddBox(*tower, {4.0f, 4.0f, 4.0f});
        GameObject* explosion = GameObject::Create("Explosion", tower);
        explosion->AddComponent<Engine::ParticleSystem>();
        GameObject* marker = GameObject::Create("Lock", tower);
        auto& lock = marker->AddComponent<Varnel::Combat::EnemyTargetLock>();
        // Starts switched off, so a test that later finds the marker active knows that locking did
        // it.
        marker->SetActive(false);
        return tower->AddConfigured<ShootableDestructible>(
            [&](ShootableDestructible& s)
            {
                s.SetMaxHealth(maxHealth);
                s.onDeathParticleEffect = explosion;
                s.missileLock = &lock;
            });
    }

    // A missile of that kind fired from 10 units in front of the tower straight at it.
    Projectile& FireAtTower(ShootableDestructible& tower, ProjectileName id, float damage)
    {
        // MakeProjectiles must have filled the pool with a free missile of this kind, because the
        // result is used without a null check.
        Projectile* missile = projectiles->GetProjectileToFire(id);
        missile->damage = damage;
        missile->Fire({0.0f, 6.0f, 20.0f}, tower.GetTransform(), true, 1.1f);
        return *missile;
    }

    int deaths = 0;
    // Health as a fraction of the maximum, one entry per announcement, oldest first.
    std::vector<float> fractions;
};

// With a maximum of 40, a share of 0.5 takes 20 and an amount of 10 leaves 30. An amount of 100
// stops at 0 instead of going to -60, and a negative amount does not lift health above the
// maximum.
TEST_F(DestructibleTest, DamageIsAnAmountOrAShareOfTheMaximumAndTheDeadTakeNone)
{
    struct Case
    {
        float amount;
        bool isPercent;
        float health;
    };
    const Case cases[] = {
        {0.5f, true, 20.0f}, {10.0f, false, 30.0f}, {100.0f, false, 0.0f}, {-5.0f, false, 40.0f}};
    for (const Case& c : cases)
    {
        Destructible& crate = MakeDestructible(40.0f);
        // The counter is shared, so without this the death in the third case would still be
        // counted in the fourth.
        deaths = 0;
        crate.TakeDamage(c.amount, c.isPercent);
        EXPECT_FLOAT_EQ(crate.Health(), c.health) << c.amount;
        EXPECT_EQ(deaths, c.health <= 0.0f ? 1 : 0) << c.amount;
    }

    Destructible& dead = MakeDestructible(40.0f);
    deaths = 0;
    dead.TakeDamage(40.0f, false);
    // Drops the events of the fatal hit, so that the list shows only what the second hit
    // announces.
    fractions.clear();
    dead.TakeDamage(5.0f, false);
    EXPECT_EQ(dead.Health(), 0.0f);
    EXPECT_EQ(deaths, 1) << "damaging the dead announces no second death";
    EXPECT_TRUE(fractions.empty());
}

// Assigning health differs from dealing damage: the dead are not skipped. Going from 10 to -3 is
// one death and the following 0 is a second. Each assignment also announces its fraction, with -3
// reported as 0.
TEST_F(DestructibleTest, EveryAssignmentAtOrBelowZeroAnnouncesADeathAndEnablingRestoresFullHealth)
{
    Destructible& crate = MakeDestructible(40.0f);
    fractions.clear();
    crate.SetHealth(10.0f);
    crate.SetHealth(-3.0f);
    crate.SetHealth(0.0f);
    EXPECT_EQ(deaths, 2);
    EXPECT_EQ(fractions, (std::vector<float>{0.25f, 0.0f, 0.0f}));

    // Pools rely on this: switching a dead object off and on again is all it takes to make it
    // whole.
    crate.GetGameObject().SetActive(false);
    crate.GetGameObject().SetActive(true);
    EXPECT_FLOAT_EQ(crate.Health(), 40.0f);
    EXPECT_FALSE(crate.IsDead());
}

// Which side the physics tells first depends on the order the colliders were switched on
// in; either way the struck side reads the missile's damage and the missile is spent.
class MissileContactOrderTest : public DestructibleTest, public ::testing::WithParamInterface<bool>
{
};

// The tower is made either before the missile is fired or just after it, which reverses the order
// in which their colliders come alive. The outcome has to be the same both times: 40 - 15 = 25
// health, one hit, and a missile that can be used again.
TEST_P(MissileContactOrderTest, AMissileHurtsWhatItStrikesWhicheverSideHearsTheContactFirst)
{
    const bool towerFirst = GetParam();
    MakeProjectiles(1);
    ShootableDestructible* tower = towerFirst ? &MakeShootable() : nullptr;
    Frame();
    Projectile* missile = projectiles->GetProjectileToFire(ProjectileName::PlayerMissile);
    missile->damage = 15.0f;
    // Fired without a target, so the missile has to fly straight ahead, from z 20 to the tower at
    // z 30.
    missile->Fire({0.0f, 6.0f, 20.0f});
    if (!tower)
    {
        tower = &MakeShootable();
    }
    Frames(30);
    EXPECT_FLOAT_EQ(tower->Health(), 25.0f);
    EXPECT_EQ(hits, 1);
    EXPECT_FALSE(missile->GetGameObject().ActiveSelf()) << "spent at its first contact";
    EXPECT_EQ(projectiles->GetProjectileToFire(ProjectileName::PlayerMissile), missile)
        << "and free again in the pool";
}

// Bool() supplies false and true, so the test runs once for each order.
INSTANTIATE_TEST_SUITE_P(BothOrders, MissileContactOrderTest, ::testing::Bool());

// An enemy missile takes 40 down to 35 without counting as a hit. The two volumes placed inside
// the tower then separate the remaining rules: the tag alone makes a hit, while damage needs a
// projectile.
TEST_F(DestructibleTest, EitherSidesMissilesHurtAShootableButOnlyThePlayersCountAsHits)
{
    ShootableDestructible& tower = MakeShootable();
    MakeProjectiles(2);
    Frame();
    FireAtTower(tower, ProjectileName::EnemyMissile, 5.0f);
    // Half a second at 60 frames per second. An enemy missile covers 20 units in that time, twice
    // the distance to the tower.
    Frames(30);
    EXPECT_FLOAT_EQ(tower.Health(), 35.0f);
    EXPECT_EQ(hits, 0);

    // A volume tagged as a player's projectile without a missile on it: a hit, no damage.
    GameObject* decoy = GameObject::Create("Decoy");
    decoy->SetTag(std::string(Varnel::Combat::CombatTags::PlayerProjectile));
    decoy->GetTransform().SetPosition({0.0f, 6.0f, 30.0f});
    decoy->AddComponent<Engine::Rigidbody>();
    Engine::Collider::AddSphere(*decoy, 0.5f);
    // And anything else is ignored.
    GameObject* rock = GameObject::Create("Rock");
    rock->GetTransform().SetPosition({0.0f, 6.0f, 30.0f});
    rock->AddComponent<Engine::Rigidbody>();
    Engine::Collider::AddSphere(*rock, 0.5f);
    Frames(2);
    EXPECT_FLOAT_EQ(tower.Health(), 35.0f);
    // The one hit belongs to the decoy. The rock touched the tower in the same frames and added
    // nothing.
    EXPECT_EQ(hits, 1);
}

TEST_F(DestructibleTest, AShootableIsAnEnemyTargetAndShowsItsLockWhileLocked)
{
    ShootableDestructible& tower = MakeShootable();
    Frame();
    // The test never calls AddEnemy: the shootable has put itself in the registry by the end of
    // its first frame.
    ASSERT_EQ(ai->EnemyAi().size(), 1u);
    EXPECT_EQ(ai->EnemyAi()[0].Get(), &tower);

    tower.SetIsCurrentTarget(true);
    EXPECT_TRUE(tower.IsCurrentTarget());
    EXPECT_TRUE(tower.missileLock->GetGameObject().ActiveSelf());
    tower.SetIsCurrentTarget(false);
    Frames(30);
    EXPECT_FALSE(tower.missileLock->GetGameObject().ActiveSelf())
        << "the marker vanishes after its animation";
}

// The explosion is a child of the tower and would vanish with it, so death moves it to the top
// level, keeps its world position and switches it on. When its time is up it returns to the tower,
// switched off and at local zero, ready for the next death.
TEST_F(DestructibleTest, AShootableThatDiesLeavesItsExplosionInTheWorldForTwoSeconds)
{
    ShootableDestructible& tower = MakeShootable();
    GameObject* explosion = tower.onDeathParticleEffect;
    Frame();
    // Switched off first, so that finding it active afterwards proves that the death started it.
    explosion->SetActive(false);
    tower.TakeDamage(100.0f, false);
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(tower.GetGameObject().ActiveSelf());
    EXPECT_EQ(explosion->Parent(), nullptr);
    EXPECT_TRUE(explosion->ActiveInHierarchy());
    EXPECT_EQ(explosion->GetTransform().Position(), glm::vec3(0.0f, 6.0f, 30.0f));

    Frames(110); // 1.83 s
    EXPECT_TRUE(explosion->ActiveInHierarchy());
    // 125 frames in total, or 2.08 s. The two checks therefore enclose the two-second mark from
    // both sides.
    Frames(15);
    EXPECT_EQ(explosion->Parent(), &tower.GetGameObject());
    EXPECT_FALSE(explosion->ActiveSelf());
    EXPECT_EQ(explosion->GetTransform().LocalPosition(), glm::vec3(0.0f));

    tower.GetGameObject().SetActive(true);
    EXPECT_FLOAT_EQ(tower.Health(), 40.0f) << "a reused shootable is whole";
    EXPECT_FALSE(explosion->ActiveSelf());
}

// Without a level manager the part keeps its health of 10. With difficulty 2 it grows, unless a
// boss has claimed the health, in which case the same difficulty changes nothing.
TEST_F(DestructibleTest, ABossPartGrowsWithTheDifficultyUnlessABossSetsIt)
{
    struct Case
    {
        bool difficulty;
        bool claimed;
        float health;
    };
    // In this order: the level manager, once made, stays.
    const Case cases[] = {{false, false, 10.0f}, {true, false, 269.0868f}, {true, true, 10.0f}};
    for (const Case& c : cases)
    {
        if (c.difficulty)
        {
            SetDifficulty(2.0f);
        }
        auto& part = GameObject::Create("Part")->AddConfigured<BossPart>(
            [&](BossPart& p)
            {
                p.SetHealthSetByBoss(c.claimed);
                p.healthMultiplier = 5.0f;
            });
        fractions.clear();
        // Listening starts before the first frame, so an announcement made in that frame would be
        // caught.
        part.OnHealthPercentChanged.Add([this](float fraction) { fractions.push_back(fraction); });
        Frame();
        EXPECT_NEAR(part.MaxHealth(), c.health, 0.01f);
        EXPECT_NEAR(part.Health(), c.health, 0.01f);
        EXPECT_TRUE(fractions.empty()) << "set without events";
    }
}

// The expected rates lie on a straight line, 30 times the share of health lost: at 10 of 40 that
// is 30 * 0.75 = 22.5. No frame passes between setting the health and reading the rate, so the
// smoke has to follow at once.
TEST_F(DestructibleTest, SmokeThickensAsHealthFalls)
{
    Destructible& crate = MakeDestructible(40.0f);
    GameObject* smoke = GameObject::Create("Smoke");
    auto& particles = smoke->AddComponent<Engine::ParticleSystem>();
    smoke->AddConfigured<Varnel::Combat::DestructibleSmoke>(
        [&](Varnel::Combat::DestructibleSmoke& s)
        {
            s.destructible = &crate;
            s.particles = &particles;
        });
    Frame();
    const std::pair<float, float> cases[] = {{40.0f, 0.0f}, {10.0f, 22.5f}, {0.0f, 30.0f}};
    for (const auto& [health, rate] : cases)
    {
        crate.SetHealth(health);
        EXPECT_FLOAT_EQ(particles.emission.rateOverTime, rate) << health;
    }
}

// Adding an object twice must neither list it twice nor report its death twice, which is why one
// enemy death has to give exactly one kill.
TEST_F(DestructibleTest, TheRegistriesListEachOnceAndAnnounceOnlyEnemyDeaths)
{
    Destructible& enemy = MakeDestructible(10.0f);
    Destructible& friendly = MakeDestructible(10.0f);
    ai->AddEnemy(&enemy);
    ai->AddEnemy(&enemy);
    ai->AddFriendly(&friendly);
    ai->AddFriendly(&friendly);
    EXPECT_EQ(ai->EnemyAi().size(), 1u);
    EXPECT_EQ(ai->FriendlyAi().size(), 1u);

    friendly.TakeDamage(10.0f, false);
    EXPECT_EQ(kills, 0);
    enemy.TakeDamage(10.0f, false);
    EXPECT_EQ(kills, 1);

    GameObject::Destroy(&enemy.GetGameObject());
    Frame();
    // The list keeps its size after a destruction, so code that walks it has to expect null
    // entries.
    ASSERT_EQ(ai->EnemyAi().size(), 1u) << "entries are never removed";
    EXPECT_EQ(ai->EnemyAi()[0].Get(), nullptr) << "a destroyed entry reads as none";
}

} // namespace
