/*
 * Exercises the player's target lock, the missile fired by a tap, the free missile count and the
 * airstrike. Build sets up the scene, AddEnemy places enemies, and a search picks the lock, either
 * called directly through SearchTarget or run by the timed passes inside frames. The tap handler
 * fires at whatever the last search locked, so a test that expects a shot searches first. Ship
 * damage has to be set before Build, because the controller already holds its fire power when
 * Build returns.
 */
#include <vector>

#include <gtest/gtest.h>

#include "CombatSceneFixture.h"
#include "engine/input/GestureDispatcher.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "game/combat/PlayerSight.h"
#include "game/player/Airstrike.h"
#include "game/player/InputController.h"
#include "game/player/PlayerMissileMeter.h"

namespace VarnelTest
{
namespace
{

using Varnel::Audio::AudioClipName;
using Varnel::Combat::Destructible;

class PlayerCombatControllerTest : public CombatSceneFixture
{
};

TEST_F(PlayerCombatControllerTest, ATapLaunchesOneHomingMissileAtTheLockedEnemy)
{
    Build();
    Destructible& enemy = AddEnemy({0.0f, 0.0f, 20.0f});
    // Calling the search directly sets the lock at once, with no frames run for a timed pass.
    m_Combat->SearchTarget();
    ASSERT_EQ(m_Combat->CurrentTarget(), &enemy);
    EXPECT_TRUE(enemy.IsCurrentTarget());
    int fired = 0;
    m_Combat->OnPlayerMissileFired.Add([&fired] { ++fired; });

    m_Combat->HandleOnDoubleTapScreen();

    Varnel::Combat::Projectile* missile = MissileInFlight();
    ASSERT_NE(missile, nullptr);
    EXPECT_EQ(missile->Target(), &enemy.GetTransform());
    EXPECT_FLOAT_EQ(missile->damage, 10.0f); // fire power 1 without a ship
    EXPECT_FLOAT_EQ(missile->seekMinRange, 1.5f);
    EXPECT_EQ(fired, 1);
    // A launch leaves the recorded sounds empty; the tap handler's own clip belongs to the case
    // without a lock.
    EXPECT_TRUE(m_Combat->played.empty());
}

TEST_F(PlayerCombatControllerTest, TheFirstRegisteredEnemyIsLockedAndKeptWhileItStaysValid)
{
    Build();
    Destructible& first = AddEnemy({0.0f, 0.0f, 30.0f});
    // At 10 ahead this enemy is inside the distance window too, so only the registration order
    // keeps it from being chosen.
    Destructible& second = AddEnemy({0.0f, 0.0f, 10.0f}); // nearer, but registered later
    Frames(30);                                           // several timed passes
    EXPECT_EQ(m_Combat->CurrentTarget(), &first);
    EXPECT_TRUE(first.IsCurrentTarget());
    EXPECT_FALSE(second.IsCurrentTarget());
    EXPECT_TRUE(m_Combat->HasValidTarget());
}

TEST_F(PlayerCombatControllerTest, TheDistanceWindowIncludesBothBounds)
{
    Build();
    struct Case
    {
        float ahead;
        bool locked;
    };
    // The window runs from 3 to 35 ahead with both ends included: 2.99 and 35.01 fall just outside
    // it, while 3.0 and 35.0 still lock.
    for (const Case& c : {Case{2.99f, false}, Case{3.0f, true}, Case{35.0f, true}, Case{35.01f, false}})
    {
        Destructible& enemy = AddEnemy({0.0f, 0.0f, c.ahead});
        m_Combat->SearchTarget();
        EXPECT_EQ(m_Combat->CurrentTarget() == &enemy, c.locked) << c.ahead << " ahead";
        // Moving the enemy away would not do here, since a lock outlives leaving the distance
        // window. Deactivating it makes the next search let go, so each case starts with no
        // target.
        enemy.GetGameObject().SetActive(false); // out of the way of the next case
        m_Combat->SearchTarget();
        EXPECT_EQ(m_Combat->CurrentTarget(), nullptr);
    }
}

TEST_F(PlayerCombatControllerTest, LeavingTheRectangleInsideTheWindowReleasesTheLockAndTheNextEnemyIsTaken)
{
    Build();
    // Registered first and 20 ahead, this enemy would win the lock if distance alone counted; its
    // sideways place is what rules it out.
    Destructible& outside = AddEnemy({10.0f, 0.0f, 20.0f}); // right of the rectangle
    Destructible& first = AddEnemy({0.0f, 0.0f, 20.0f});
    Destructible& second = AddEnemy({0.0f, 2.0f, 25.0f});
    m_Combat->SearchTarget();
    ASSERT_EQ(m_Combat->CurrentTarget(), &first);
    EXPECT_FALSE(outside.IsCurrentTarget());

    // The distance ahead stays at 20, inside the window, so the release can only come from the
    // rectangle.
    first.GetTransform().SetPosition({0.0f, 10.0f, 20.0f}); // above the rectangle
    m_Combat->SearchTarget();
    EXPECT_FALSE(first.IsCurrentTarget());
    // One search both drops the old lock and takes the new one; no second pass is needed in
    // between.
    EXPECT_EQ(m_Combat->CurrentTarget(), &second) << "the walk goes on after a release";
}

TEST_F(PlayerCombatControllerTest, ALockEndsWithDeathOrDeactivationButSurvivesLeavingTheDistanceWindow)
{
    Build();
    Destructible& enemy = AddEnemy({0.0f, 0.0f, 20.0f});
    m_Combat->SearchTarget();
    ASSERT_EQ(m_Combat->CurrentTarget(), &enemy);

    // The rectangle only releases a lock while the enemy is between 3 and 35 ahead. All three
    // depths lie outside that window, so being 30 to the side does not matter and the lock holds.
    for (float z : {-5.0f, 2.0f, 50.0f}) // behind, too close, too far
    {
        enemy.GetTransform().SetPosition({30.0f, 0.0f, z}); // off the rectangle too
        m_Combat->SearchTarget();
        EXPECT_EQ(m_Combat->CurrentTarget(), &enemy) << "at z " << z;
    }

    // The blow kills the enemy, and the following search is what clears both the target and the
    // enemy's own flag.
    enemy.TakeDamage(100.0f, false);
    m_Combat->SearchTarget();
    EXPECT_EQ(m_Combat->CurrentTarget(), nullptr);
    EXPECT_FALSE(enemy.IsCurrentTarget());

    Destructible& other = AddEnemy({0.0f, 0.0f, 20.0f});
    m_Combat->SearchTarget();
    ASSERT_EQ(m_Combat->CurrentTarget(), &other);
    other.GetGameObject().SetActive(false);
    m_Combat->SearchTarget();
    EXPECT_EQ(m_Combat->CurrentTarget(), nullptr);
}

TEST_F(PlayerCombatControllerTest, TheLockIsFrozenWhileThePauseLastsAndDroppedWhenNoEnemyIsListed)
{
    Build();
    Destructible& enemy = AddEnemy({0.0f, 0.0f, 20.0f});
    Varnel::GameManager::SetGamePaused(true);
    // A paused search returns without taking a lock, although this enemy qualifies: the same call
    // succeeds as soon as the pause ends.
    m_Combat->SearchTarget();
    EXPECT_EQ(m_Combat->CurrentTarget(), nullptr);
    Varnel::GameManager::SetGamePaused(false);
    m_Combat->SearchTarget();
    EXPECT_EQ(m_Combat->CurrentTarget(), &enemy);
    Varnel::GameManager::SetGamePaused(true);
    // Killing the locked enemy during the pause shows the other half of the freeze: a paused
    // search does not release a target either.
    enemy.TakeDamage(100.0f, false);
    m_Combat->SearchTarget();
    EXPECT_EQ(m_Combat->CurrentTarget(), &enemy);
    Varnel::GameManager::SetGamePaused(false);

    Engine::GameObject::Destroy(&m_AI->GetGameObject());
    Frame();
    m_Combat->SearchTarget();
    EXPECT_EQ(m_Combat->CurrentTarget(), nullptr);
    EXPECT_FALSE(enemy.IsCurrentTarget());
}

TEST_F(PlayerCombatControllerTest, CanSeeNeedsMoreThanTheMinimumRangeAheadAndAPlaceInTheView)
{
    Build();
    struct Case
    {
        glm::vec3 position;
        bool seen;
    };
    // The minimum is exclusive here, unlike the lock's window: 3.0 is not seen and 3.01 is. There
    // is no limit at 35 either, as 500 ahead is still seen. The last two cases fail for being far
    // to the side and behind.
    for (const Case& c : {Case{{0, 0, 3.0f}, false}, Case{{0, 0, 3.01f}, true}, Case{{0, 0, 500.0f}, true},
                          Case{{200.0f, 0, 20.0f}, false}, Case{{0, 0, -20.0f}, false}})
    {
        Engine::Transform& target = Engine::GameObject::Create("Target")->GetTransform();
        target.SetPosition(c.position);
        EXPECT_EQ(m_Combat->CanSee(target), c.seen) << c.position.x << ", " << c.position.z;
        EXPECT_EQ(Varnel::Combat::PlayerSight::CanSee(target), c.seen) << "through the registered sight";
    }
    Engine::GameObject::Destroy(m_Jet);
    Frame();
    // Twenty ahead and centred would pass the range and view checks above, so the refusal comes
    // from the missing jet.
    Engine::Transform& ahead = Engine::GameObject::Create("Ahead")->GetTransform();
    ahead.SetPosition({0, 0, 20.0f});
    EXPECT_FALSE(Varnel::Combat::PlayerSight::CanSee(ahead)) << "no jet, no sight";
}

TEST_F(PlayerCombatControllerTest, WithoutALockATapOnlyPlaysOutOfMissilesAndADeadLockIsReleasedOnTheTap)
{
    Build();
    int fired = 0;
    m_Combat->OnPlayerMissileFired.Add([&fired] { ++fired; });
    m_Combat->HandleOnDoubleTapScreen();
    EXPECT_EQ(m_Combat->played, std::vector<AudioClipName>{AudioClipName::OutOfMissiles});

    Destructible& enemy = AddEnemy({0.0f, 0.0f, 20.0f});
    m_Combat->SearchTarget();
    // No search runs after the death, so the lock still points at the dead enemy when the tap
    // arrives. The tap has to check the target itself, release it and play the clip, which makes
    // two clips in all.
    enemy.TakeDamage(100.0f, false); // dies between two searches
    m_Combat->HandleOnDoubleTapScreen();
    EXPECT_EQ(m_Combat->CurrentTarget(), nullptr);
    EXPECT_FALSE(enemy.IsCurrentTarget());
    EXPECT_EQ(m_Combat->played.size(), 2u);
    EXPECT_EQ(MissileInFlight(), nullptr);
    EXPECT_EQ(fired, 0);
}

TEST_F(PlayerCombatControllerTest, WithALockButEveryMissileInTheAirATapDoesNothingAtAll)
{
    // A pool of one missile is used up by the first tap.
    Build(1);
    AddEnemy({0.0f, 0.0f, 30.0f});
    m_Combat->SearchTarget();
    int fired = 0;
    m_Combat->OnPlayerMissileFired.Add([&fired] { ++fired; });
    m_Combat->HandleOnDoubleTapScreen();
    ASSERT_NE(MissileInFlight(), nullptr);
    m_Combat->HandleOnDoubleTapScreen(); // the only missile is still flying
    EXPECT_EQ(fired, 1);
    // The out-of-missiles clip answers a missing lock, not an empty pool, so the second tap stays
    // silent.
    EXPECT_TRUE(m_Combat->played.empty());
}

TEST_F(PlayerCombatControllerTest, APausedScreenTapIsNoShot)
{
    Build();
    AddEnemy({0.0f, 0.0f, 20.0f});
    m_Combat->SearchTarget();
    Varnel::GameManager::SetGamePaused(true);
    m_Combat->HandleOnDoubleTapScreen();
    EXPECT_EQ(MissileInFlight(), nullptr);
    // The pause stops the tap before either outcome: no missile, and no clip.
    EXPECT_TRUE(m_Combat->played.empty());
}

TEST_F(PlayerCombatControllerTest, MissileDamageFollowsTheShipsDamageAndTheAirstrikeRoundsItDown)
{
    FlyShipWithDamage(2.5f);
    Build();
    EXPECT_FLOAT_EQ(m_Combat->firePower, 2.5f);
    AddEnemy({0.0f, 0.0f, 20.0f});
    m_Combat->SearchTarget();
    m_Combat->HandleOnDoubleTapScreen();
    ASSERT_NE(MissileInFlight(), nullptr);
    EXPECT_FLOAT_EQ(MissileInFlight()->damage, 25.0f);
    // The missile does 10 times the fire power, 2.5 x 10 = 25. The airstrike drops the fraction
    // first: 2.5 becomes 2, and 2 x 10 = 20.
    EXPECT_FLOAT_EQ(Varnel::Airstrike::MissileDamage(), 20.0f);
}

TEST_F(PlayerCombatControllerTest, TheMissileMeterShowsTheFreeMissilesAsTheyLeaveAndComeBack)
{
    Build(3);
    Engine::GameObject* meterObject = Engine::GameObject::Create("Missile Meter");
    auto& label = Engine::GameObject::Create("Count", meterObject)->AddComponent<Engine::Text>();
    meterObject->AddConfigured<Varnel::PlayerMissileMeter>([&](Varnel::PlayerMissileMeter& m)
                                                           { m.missileCount = &label; });
    std::vector<int> counts;
    // This listener joins after Build has counted the three missiles, so the first entry it
    // records is the 2 left after the first shot.
    m_Combat->OnPlayerMissilesUpdated.Add([&counts](int count) { counts.push_back(count); });
    Frame(); // the meter starts after the controller counted: it shows the last count
    EXPECT_EQ(m_Combat->FreeMissiles(), 3);
    EXPECT_EQ(label.GetText(), "3");

    AddEnemy({0.0f, 0.0f, 30.0f});
    m_Combat->SearchTarget();
    m_Combat->HandleOnDoubleTapScreen();
    m_Combat->HandleOnDoubleTapScreen();
    EXPECT_EQ(counts, (std::vector<int>{2, 1}));
    EXPECT_EQ(label.GetText(), "1");
    Frames(30); // the searches see no change: nothing is raised
    EXPECT_EQ(counts.size(), 2u);
    Frames(150); // both missiles reach their target or their lifetime and return to the pool
    // Only the last count is checked, because the two missiles may come back in the same search or
    // in separate ones.
    EXPECT_EQ(counts.back(), 3);
    EXPECT_EQ(label.GetText(), "3");
}

TEST_F(PlayerCombatControllerTest, TheFireKeyReachesTheTapHandler)
{
    // The dispatcher is a shared instance that outlives a single test, so handlers left in it are
    // removed before the input controller is created.
    Engine::GestureDispatcher::Instance().Clear();
    Engine::GameObject::Create("Input")->AddComponent<Varnel::InputController>();
    Build();
    AddEnemy({0.0f, 0.0f, 30.0f});
    m_Combat->SearchTarget();
    Engine::Input::KeyDown(Engine::Key::Return);
    // No frame follows the input update: the key press must reach the tap handler and launch the
    // missile within this call.
    Engine::Input::Update(1.0f / 60.0f);
    EXPECT_NE(MissileInFlight(), nullptr);
}

TEST_F(PlayerCombatControllerTest, TheAirstrikeFiresAtRandomEnemiesForItsLifeAndReportsEachShot)
{
    FlyShipWithDamage(2.5f);
    Build(8);
    Destructible& enemy = AddEnemy({0.0f, 0.0f, 40.0f});
    int shots = 0;
    m_AI->OnMissileShot.Add([&shots] { ++shots; });
    Engine::GameObject* bomber = Engine::GameObject::Create("Airstrike");
    auto& strike = bomber->AddComponent<Varnel::Airstrike>();
    Frames(40); // 0.67 s: the first missile is due after 0.5 s
    ASSERT_EQ(shots, 1);
    Varnel::Combat::Projectile* missile = MissileInFlight();
    ASSERT_NE(missile, nullptr);
    EXPECT_FLOAT_EQ(missile->damage, 20.0f);
    EXPECT_EQ(missile->Target(), &enemy.GetTransform());

    // With the 40 frames before, this makes 340 frames, about 5.67 s. Half-second spacing alone
    // would fit eleven shots, at 0.5 to 5.5 s, so the cap of ten shows that the strike's life
    // ended the firing. Nine is accepted as well, since frame steps can push the last shot past
    // the end.
    Frames(60 * 5);
    EXPECT_FALSE(bomber->ActiveSelf()) << "the strike ends after its life";
    const int total = shots;
    EXPECT_GE(total, 9);
    EXPECT_LE(total, 10);
    bomber->SetActive(true); // re-armed by the booster: a new life
    // Activation must restart both times together. Checked before any frame runs, the first shot
    // is again one full interval away instead of being due from the old life.
    EXPECT_FLOAT_EQ(strike.nextFireTime - strike.birthTime, strike.fireFrequency);
}

} // namespace
} // namespace VarnelTest
