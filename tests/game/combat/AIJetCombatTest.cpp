/*
 * Runs enemy and helper jets through stepped frames and checks how they get their strength, time
 * and aim their shots, take damage, die and return. In the timed course of a shot, nextShootTime
 * draws near, OnReadyToFire announces it, and the jet fires a pooled missile and sets its next
 * time. Other tests set readyToFire and call Shoot directly to skip the wait. Tests that need
 * missiles stock the pool with MakeProjectiles first, and the results show in the jets, the pool
 * and the counts of shots, hits and kills.
 */
#include <gtest/gtest.h>

#include "CombatFixture.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/combat/AIMissileReadyIndicator.h"
#include "game/combat/EnemyJet.h"
#include "game/combat/EnemyTargetLock.h"
#include "game/combat/HelperJet.h"
#include "game/stats/ShipStat.h"

namespace
{

using Engine::GameObject;
using Varnel::Combat::AIJetCombat;
using Varnel::Combat::EnemyJet;
using Varnel::Combat::HelperJet;
using Varnel::Combat::Projectile;
using ProjectileName = Varnel::Combat::ProjectileName;

class AIJetCombatTest : public VarnelTest::CombatFixture
{
protected:
    // A jet that can be struck (`solid`) or not. A jet's missiles start inside it: the
    // scenes keep a side's missiles and jets on layers that do not meet, so tests that
    // watch missiles fly use jets without a volume instead.
    template <typename Jet> Jet& MakeJet(const glm::vec3& at, bool solid = false)
    {
        GameObject* jet = GameObject::Create("Jet");
        jet->GetTransform().SetPosition(at);
        jet->AddComponent<Engine::Rigidbody>();
        if (solid)
        {
            Engine::Collider::AddBox(*jet, {3.0f, 1.0f, 4.0f});
        }
        GameObject* explosion = GameObject::Create("Explosion", jet);
        explosion->AddComponent<Engine::ParticleSystem>();
        // Indicator() finds this child by its name, so the two have to agree.
        GameObject* indicator = GameObject::Create("Indicator", jet);
        Jet& combat = jet->AddConfigured<Jet>([&](Jet& j) { j.jetExplosionParticleSystem = explosion; });
        // Added after the jet because its aI field points to the jet component.
        jet->AddConfigured<Varnel::Combat::AIMissileReadyIndicator>(
            [&](Varnel::Combat::AIMissileReadyIndicator& i)
            {
                i.aI = &combat;
                i.indicator = indicator;
            });
        return combat;
    }

    static GameObject* Indicator(const AIJetCombat& jet)
    {
        // Dereferences the result of Find, so it works only for jets with a child of this name, as
        // MakeJet builds them.
        return &jet.GetTransform().Find("Indicator")->Owner();
    }

    // The clock that nextShootTime is compared with.
    static float Now() { return static_cast<float>(Engine::Time::TimeSinceLevelLoad()); }

    // The first missile of that kind in the air, or none.
    Projectile* Flying(ProjectileName id) const
    {
        for (Projectile* each : Engine::LivePointers(projectiles->instancePool))
        {
            // The pool's list also holds missiles waiting to be used, and being active is what
            // marks one in flight.
            if (each->id == id && each->GetGameObject().ActiveSelf())
            {
                return each;
            }
        }
        return nullptr;
    }

    // A missile of that kind fired from 6 units behind the jet at it, and the 20 frames it
    // takes to arrive.
    void FireAt(const AIJetCombat& jet, ProjectileName id, float damage)
    {
        // The result is used without a check, so the pool must have a free missile of this kind.
        // No jet does the shooting: the id alone decides whose side the missile is on.
        Projectile* missile = projectiles->GetProjectileToFire(id);
        missile->damage = damage;
        missile->Fire(jet.GetTransform().Position() + glm::vec3(0.0f, 0.0f, -6.0f), jet.GetTransform(), true,
                      0.1f);
        Frames(20);
    }
};

TEST_F(AIJetCombatTest, AnEnemyJetsStrengthGrowsWithTheDifficultyThroughTheRemoteExponents)
{
    struct Case
    {
        float difficulty;
        float healthExponent;
        float damageExponent;
        float healthMultiplier;
        float damageMultiplier;
        float health;
        float damage;
    };
    // The figures fit health = 16 x difficulty^(1.5 x exponent) x multiplier and damage =
    // difficulty^(1.25 x exponent) x multiplier. At difficulty 2 with exponents 2 and 0.8 that is
    // 16 x 2^3 = 128 and 2^1 = 2. In the last row 45.2548 is halved and 2.3784 doubled.
    const Case cases[] = {
        {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 16.0f, 1.0f},
        {1.0f, 2.0f, 3.0f, 1.0f, 1.0f, 16.0f, 1.0f}, // 1 to any power is 1
        {2.0f, 1.0f, 1.0f, 1.0f, 1.0f, 45.2548f, 2.3784f},
        {2.0f, 2.0f, 0.8f, 1.0f, 1.0f, 128.0f, 2.0f},
        {2.0f, 1.0f, 1.0f, 0.5f, 2.0f, 22.6274f, 4.7568f},
    };
    for (const Case& c : cases)
    {
        SetDifficulty(c.difficulty);
        // Despite their names, these two scale the power that the difficulty is raised to, not the
        // resulting strength.
        Varnel::RemoteSettingsManager::enemyShipHealthPowerMultiplier = c.healthExponent;
        Varnel::RemoteSettingsManager::enemyShipDamagePowerMultiplier = c.damageExponent;
        EnemyJet& jet = MakeJet<EnemyJet>({0.0f, 6.0f, 25.0f});
        // Set after the jet is built but before its first frame, which is early enough for them to
        // count.
        jet.healthMultiplier = c.healthMultiplier;
        jet.damageMultiplier = c.damageMultiplier;
        Frame();
        EXPECT_NEAR(jet.MaxHealth(), c.health, 1e-3f) << c.difficulty << " " << c.healthExponent;
        EXPECT_NEAR(jet.Health(), c.health, 1e-3f);
        EXPECT_NEAR(jet.Damage(), c.damage, 1e-3f) << c.difficulty << " " << c.damageExponent;
    }
}

TEST_F(AIJetCombatTest, WithoutALevelAnEnemyJetKeepsItsAuthoredStrength)
{
    // No difficulty is set here, so the scaling does not apply and both values stay at 10.
    EnemyJet& jet = MakeJet<EnemyJet>({0.0f, 6.0f, 25.0f});
    Frame();
    EXPECT_FLOAT_EQ(jet.MaxHealth(), 10.0f);
    EXPECT_FLOAT_EQ(jet.Damage(), 10.0f);
    ASSERT_EQ(ai->EnemyAi().size(), 1u);
    EXPECT_EQ(ai->EnemyAi()[0].Get(), &jet);
}

TEST_F(AIJetCombatTest, ASeenEnemyWarnsThenFiresOneHomingMissileAtThePlayer)
{
    MakeProjectiles(2);
    EnemyJet& jet = MakeJet<EnemyJet>({0.0f, 6.0f, 60.0f});
    std::vector<bool> readiness;
    // Records each announcement in order, so one raised too often would appear as an extra entry.
    jet.OnReadyToFire.Add([&](bool ready) { readiness.push_back(ready); });
    Frame();
    const float shotTime = Now() + 1.0f;
    jet.nextShootTime = shotTime;
    GameObject* indicator = Indicator(jet);
    EXPECT_FALSE(indicator->ActiveSelf());

    // Nothing may be announced until half a second before the shot. The frame that passes this
    // point has to raise the warning and switch the indicator on, with no missile in the air yet.
    while (Now() <= shotTime - 0.5f)
    {
        EXPECT_TRUE(readiness.empty());
        Frame();
    }
    EXPECT_EQ(readiness, std::vector<bool>{true});
    EXPECT_TRUE(indicator->ActiveSelf());
    EXPECT_EQ(Flying(ProjectileName::EnemyMissile), nullptr);

    // The first frame past the shot time ends the warning and launches the missile.
    while (Now() <= shotTime)
    {
        Frame();
    }
    EXPECT_EQ(readiness, (std::vector<bool>{true, false}));
    EXPECT_FALSE(indicator->ActiveSelf());
    Projectile* missile = Flying(ProjectileName::EnemyMissile);
    ASSERT_NE(missile, nullptr);
    EXPECT_EQ(missile->Target(), &player->GetTransform());
    EXPECT_FLOAT_EQ(missile->damage, jet.Damage());
    EXPECT_FLOAT_EQ(missile->seekMinRange, 1.1f);
    EXPECT_EQ(shots, 0) << "only player-side missiles count as shots";
    // The next shot is due 5 to 7 seconds after this one, and 0.02 is slack at the lower end.
    EXPECT_GE(jet.nextShootTime, Now() + 5.0f - 0.02f);
    EXPECT_LE(jet.nextShootTime, Now() + 7.0f);
}

TEST_F(AIJetCombatTest, AnEnemyThePlayerCannotSeeNeverFiresAndKeepsItsIndicatorOn)
{
    MakeProjectiles(2);
    sight.seeing = false;
    EnemyJet& jet = MakeJet<EnemyJet>({0.0f, 6.0f, 60.0f});
    Frame();
    jet.nextShootTime = Now() + 0.6f;
    GameObject* indicator = Indicator(jet);
    // The 0.6 seconds run out during these frames, so the jet is ready but has no sight of the
    // player. The loop then checks that it stays that way in every frame.
    Frames(60);
    EXPECT_TRUE(indicator->ActiveSelf());
    for (int i = 0; i < 600; ++i)
    {
        Frame();
        ASSERT_TRUE(indicator->ActiveSelf()) << "frame " << i;
    }
    EXPECT_EQ(Flying(ProjectileName::EnemyMissile), nullptr);
    // Both missiles are still free, which backs up the check above that none is in the air.
    EXPECT_EQ(projectiles->FreeCount(ProjectileName::EnemyMissile), 2);

    sight.seeing = true;
    // Far shorter than the 5 seconds between shots, so the missile comes from the readiness
    // already held and not from a new cycle.
    Frames(40);
    EXPECT_NE(Flying(ProjectileName::EnemyMissile), nullptr) << "it fires as soon as it is seen";
}

TEST_F(AIJetCombatTest, AShotWithoutAFreeMissileOrALiveTargetIsSkippedButStillTimed)
{
    MakeProjectiles(1);
    EnemyJet& jet = MakeJet<EnemyJet>({0.0f, 6.0f, 60.0f});
    Frame();
    // Sends the only missile away from the jet, which leaves the pool empty for the shot below.
    projectiles->GetProjectileToFire(ProjectileName::EnemyMissile)->Fire({100.0f, 50.0f, 0.0f});
    jet.readyToFire = true;
    jet.Shoot();
    // A shot without a missile still uses up the readiness and starts a full interval, so the jet
    // does not try again in the next frame.
    EXPECT_FALSE(jet.readyToFire);
    EXPECT_GT(jet.nextShootTime, Now() + 4.9f);

    Frames(130); // the one missile expired
    player->SetActive(false);
    jet.readyToFire = true;
    jet.Shoot();
    EXPECT_EQ(projectiles->FreeCount(ProjectileName::EnemyMissile), 1) << "no shot at an inactive player";
}

TEST_F(AIJetCombatTest, AnEnemyOftenerAimsAtThePlayerThanAtAFriend)
{
    // One missile is enough: no frame runs inside the loop, so it cannot return to the pool, and
    // only the choice of target is counted.
    MakeProjectiles(1);
    HelperJet& friendly = MakeJet<HelperJet>({8.0f, 6.0f, 20.0f});
    EnemyJet& jet = MakeJet<EnemyJet>({0.0f, 6.0f, 60.0f});
    Frame();
    int atFriend = 0;
    for (int i = 0; i < 500; ++i)
    {
        jet.readyToFire = true;
        jet.Shoot();
        atFriend += jet.target == &friendly.GetTransform() ? 1 : 0;
    }
    // One in ten of 500 shots is about 50. The choice is random, so the limits lie well away from
    // that to keep chance from failing the test.
    EXPECT_GT(atFriend, 20);
    EXPECT_LT(atFriend, 90) << "about one shot in ten";
}

TEST_F(AIJetCombatTest, PlayerProjectilesHurtAnEnemyJetAndEveryTouchOfOneIsAHit)
{
    MakeProjectiles(2);
    // Solid, because a missile needs a volume to strike.
    EnemyJet& jet = MakeJet<EnemyJet>({0.0f, 6.0f, 60.0f}, true);
    Frame();
    FireAt(jet, ProjectileName::PlayerMissile, 4.0f);
    FireAt(jet, ProjectileName::EnemyMissile, 4.0f);
    // 10 - 4 = 6: only the player's missile took health, and it is also the only one counted as a
    // hit below.
    EXPECT_FLOAT_EQ(jet.Health(), 6.0f) << "its own side's missiles pass harmlessly";
    EXPECT_EQ(hits, 1);

    // Takes exactly the 6 that are left, so reaching 0 is already a kill.
    FireAt(jet, ProjectileName::PlayerMissile, 6.0f);
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(jet.GetGameObject().ActiveSelf());
    EXPECT_EQ(jet.jetExplosionParticleSystem->Parent(), nullptr) << "the explosion stays where it died";
    EXPECT_TRUE(jet.jetExplosionParticleSystem->ActiveSelf());

    // Switching the jet back on resets it to full health and to not being ready, so the same
    // object can be used again.
    jet.GetGameObject().SetActive(true);
    EXPECT_FLOAT_EQ(jet.Health(), 10.0f);
    EXPECT_FALSE(jet.readyToFire);
}

TEST_F(AIJetCombatTest, LockingAnEnemyJetShowsItsMarker)
{
    EnemyJet& jet = MakeJet<EnemyJet>({0.0f, 6.0f, 60.0f});
    GameObject* marker = GameObject::Create("Lock", &jet.GetGameObject());
    jet.missileLock = &marker->AddComponent<Varnel::Combat::EnemyTargetLock>();
    // Switched off first, so that finding it active below can only come from the lock.
    marker->SetActive(false);
    jet.SetIsCurrentTarget(true);
    EXPECT_TRUE(jet.IsCurrentTarget());
    EXPECT_TRUE(marker->ActiveSelf());
}

TEST_F(AIJetCombatTest, AHelperCopiesTheShipAndWithoutOneKeepsItsOwnStrength)
{
    // No ship is registered yet, so this helper keeps its own 100 health and 1 damage.
    HelperJet& plain = MakeJet<HelperJet>({8.0f, 6.0f, 20.0f});
    Frame();
    EXPECT_FLOAT_EQ(plain.MaxHealth(), 100.0f);
    EXPECT_FLOAT_EQ(plain.Damage(), 1.0f);
    EXPECT_EQ(plain.projectileId, ProjectileName::FriendlyMissile);

    Varnel::ShipStatSystem::ShipStat ship({1.0f, 2.0f}, {250.0f, 500.0f}, {50.0f, 100.0f}, {2.5f, 5.0f});
    Varnel::LocalPlayer::RegisterShipStats(&ship);
    HelperJet& copied = MakeJet<HelperJet>({-8.0f, 6.0f, 20.0f});
    copied.healthMultiplier = 1.5f;
    copied.damageMultiplier = 2.0f;
    Frame();
    // The first number of the ship's health and damage pairs is used: 250 x 1.5 = 375 and 2.5 x 2
    // = 5.
    EXPECT_FLOAT_EQ(copied.MaxHealth(), 375.0f);
    EXPECT_FLOAT_EQ(copied.Health(), 375.0f);
    EXPECT_FLOAT_EQ(copied.Damage(), 5.0f);
    EXPECT_EQ(ai->FriendlyAi().size(), 2u);
}

TEST_F(AIJetCombatTest, AHelperFiresAtEnemiesAndEachOfItsMissilesIsAShot)
{
    MakeProjectiles(2);
    EnemyJet& enemy = MakeJet<EnemyJet>({0.0f, 6.0f, 60.0f});
    HelperJet& helper = MakeJet<HelperJet>({8.0f, 6.0f, 20.0f});
    Frame();
    helper.readyToFire = true;
    helper.Shoot();
    Projectile* missile = Flying(ProjectileName::FriendlyMissile);
    ASSERT_NE(missile, nullptr);
    EXPECT_EQ(missile->Target(), &enemy.GetTransform());
    EXPECT_EQ(shots, 1);

    // One of the two missiles is still free, so the second shot fails because of its target and
    // not because the pool is empty.
    enemy.GetGameObject().SetActive(false);
    helper.readyToFire = true;
    helper.Shoot();
    EXPECT_EQ(shots, 1) << "a pick that is switched off means no missile";
}

TEST_F(AIJetCombatTest, ADeadHelperFliesOnWithNoHealthUntilTheReviveRestoresIt)
{
    Engine::Event<> revive;
    // Registered before the helper is made, so the event is there when the helper starts up.
    Varnel::MissionEvents::RegisterGameRevive(&revive);
    MakeProjectiles(2);
    HelperJet& helper = MakeJet<HelperJet>({8.0f, 6.0f, 60.0f}, true);
    Frame();
    // Five times the helper's health, so it would be fatal if it counted.
    FireAt(helper, ProjectileName::PlayerMissile, 500.0f);
    EXPECT_FLOAT_EQ(helper.Health(), 100.0f) << "the player's own missiles pass harmlessly";

    FireAt(helper, ProjectileName::EnemyMissile, 500.0f);
    // Health stops at 0 and does not go down to -400.
    EXPECT_EQ(helper.Health(), 0.0f);
    EXPECT_TRUE(helper.GetGameObject().ActiveSelf()) << "it keeps its place in the formation";
    EXPECT_EQ(helper.jetExplosionParticleSystem->Parent(), nullptr);
    EXPECT_EQ(kills, 0) << "a friend is no kill";
    // Just over two seconds of frames, the time after which the explosion returns to the jet.
    Frames(125);
    EXPECT_EQ(helper.jetExplosionParticleSystem->Parent(), &helper.GetGameObject())
        << "explosion back after 2 s";
    EXPECT_FALSE(helper.jetExplosionParticleSystem->ActiveSelf());

    helper.readyToFire = true;
    // There is no enemy in this scene, so a target is set by hand. The player will do, since only
    // the launch is counted.
    helper.target = &player->GetTransform();
    helper.Shoot();
    EXPECT_EQ(shots, 1) << "and keeps firing";

    revive.Raise();
    // The health is back as soon as the event is raised, with no frame in between.
    EXPECT_FLOAT_EQ(helper.Health(), 100.0f);
}

} // namespace
