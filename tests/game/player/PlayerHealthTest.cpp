/*
 * Checks how the jet's shield and health pools react to hits, enemy missiles, recovery, revives
 * and ship stats. RecordingHealth replaces the sound output with a list, so a test reads both the
 * pool values and the clips a change caused. Setting a pool can itself play a clip, so tests that
 * inspect sounds clear the list after preparing the pools. The first fixture uses default pools of
 * 100; the second registers ship stats before the jet is created, so the pools start from those.
 */
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/combat/Projectile.h"
#include "game/core/GameManager.h"
#include "game/core/LocalPlayer.h"
#include "game/mission/GameplayManager.h"
#include "game/player/PlayerHealth.h"
#include "game/stats/ShipStat.h"
#include "support/EngineFixture.h"

namespace VarnelTest
{
namespace
{

using Varnel::Audio::AudioClipName;

// Records the sounds instead of playing them.
class RecordingHealth : public Varnel::PlayerHealth
{
public:
    // Clips stay in the order they were played; tests rely on the first, the last or the count of
    // one clip.
    std::vector<AudioClipName> played;

protected:
    void PlayClip(AudioClipName clip) override { played.push_back(clip); }
};

class PlayerHealthTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        m_Health = &Engine::GameObject::Create("Jet")->AddComponent<RecordingHealth>();
        Frame(); // start: both pools full at 100
    }
    RecordingHealth* m_Health = nullptr;
};

TEST_F(PlayerHealthTest, TheShieldTakesHitsFirstAndTheRestGoesToHealth)
{
    struct Case
    {
        float shield;
        float damage;
        float shieldAfter;
        float healthAfter;
        bool depletedSound;
    };
    // In the third case a shield of 5 meets a hit of 12: the shield drops to 0, the remaining 7
    // take health from 100 to 93, and the depleted clip plays. The other two hits fit inside the
    // shield, so health is untouched.
    for (const Case& c :
         {Case{100, 12, 88, 100, false}, Case{100, 6, 94, 100, false}, Case{5, 12, 0, 93, true}})
    {
        m_Health->SetHealth(100.0f);
        m_Health->SetShield(c.shield);
        m_Health->played.clear();
        // With true as the second argument the damage is a share of the pool, so 0.12 costs 12
        // points of 100. The tests that pass false give plain points.
        m_Health->TakeDamage(c.damage / 100.0f, true, false);
        EXPECT_FLOAT_EQ(m_Health->Shield(), c.shieldAfter) << "shield " << c.shield << ", hit " << c.damage;
        EXPECT_FLOAT_EQ(m_Health->Health(), c.healthAfter) << "shield " << c.shield << ", hit " << c.damage;
        const bool depleted =
            !m_Health->played.empty() && m_Health->played[0] == AudioClipName::PlayerShieldDepleted;
        EXPECT_EQ(depleted, c.depletedSound);
    }
}

TEST_F(PlayerHealthTest, TheLowHealthWarningPlaysOncePerChangeThatCrossesAThreshold)
{
    struct Case
    {
        float from;
        float to;
        int warnings;
    };
    // A drop from 80 to 70 warns but 70 to 60 does not, so arriving at 70 counts as crossing and
    // leaving it does not. Another threshold lies between 30 and 25. The drop from 80 to 20 passes
    // both, yet warns once.
    for (const Case& c : {Case{80, 20, 1}, Case{80, 70, 1}, Case{70, 60, 0}, Case{30, 25, 1}})
    {
        m_Health->SetHealth(c.from);
        // Moving health to the starting value may warn too; that clip must not be counted.
        m_Health->played.clear();
        m_Health->SetHealth(c.to);
        EXPECT_EQ(
            std::count(m_Health->played.begin(), m_Health->played.end(), AudioClipName::PlayerHealthLow),
            c.warnings)
            << c.from << " -> " << c.to;
    }
}

TEST_F(PlayerHealthTest, DeathIsRaisedOnEveryBlowAtZeroAndAReviveRefillsBothPools)
{
    int deaths = 0;
    std::vector<std::pair<float, float>> health;
    m_Health->OnPlayerDeath.Add([&deaths] { ++deaths; });
    m_Health->OnPlayerHealthUpdated.Add([&health](float value, float full)
                                        { health.emplace_back(value, full); });
    m_Health->SetShield(0.0f);
    // With no shield, 150 points against 100 health stop at 0 and do not go negative.
    m_Health->TakeDamage(150.0f, false, false);
    // Health is already 0, yet this blow raises death again. A listener must therefore cope with
    // more than one call before a revive.
    m_Health->TakeDamage(10.0f, false, false);
    EXPECT_EQ(m_Health->Health(), 0.0f);
    EXPECT_EQ(deaths, 2);
    m_Health->HandleOnGameRevive();
    EXPECT_EQ(health.back(), std::make_pair(100.0f, 100.0f));
    EXPECT_EQ(m_Health->Shield(), 100.0f);
}

TEST_F(PlayerHealthTest, TheShieldRecoversEnergyTimesHalfEachSecondAndSoundsOnceWhenFull)
{
    // Energy 10 times a half gives 5 points a second, so the 12 missing points are back well
    // within the four seconds run below. The time left over would expose a full-shield clip that
    // repeats.
    m_Health->recoveryAmount = 10.0f;
    m_Health->SetShield(88.0f);
    m_Health->played.clear();
    Frames(60 * 4);
    EXPECT_FLOAT_EQ(m_Health->Shield(), 100.0f);
    EXPECT_EQ(std::count(m_Health->played.begin(), m_Health->played.end(), AudioClipName::PlayerShieldFull),
              1);
}

TEST_F(PlayerHealthTest, AnEnemyMissileCostsItsDamageShieldFirstAndATaggedNonMissileOnlySounds)
{
    Engine::GameObject* missile = Engine::GameObject::Create("Enemy Missile");
    missile->SetTag("Enemy projectile");
    missile->AddComponent<Varnel::Combat::Projectile>().damage = 30.0f;
    Engine::Collider& missileVolume = Engine::Collider::AddSphere(*missile, 0.5f);
    // It carries the missile's tag but has no Projectile component, so there is no damage to read:
    // the impact clip plays and health stays at 90.
    Engine::GameObject* decoy = Engine::GameObject::Create("Decoy");
    decoy->SetTag("Enemy projectile");
    Engine::Collider& decoyVolume = Engine::Collider::AddSphere(*decoy, 0.5f);

    m_Health->SetShield(20.0f);
    m_Health->played.clear();
    // The handler is called directly, so this test depends on no movement or collision step.
    m_Health->OnTriggerEnter(missileVolume);
    EXPECT_FLOAT_EQ(m_Health->Shield(), 0.0f);
    EXPECT_FLOAT_EQ(m_Health->Health(), 90.0f); // the 10 the shield could not take
    EXPECT_EQ(m_Health->played.back(), AudioClipName::PlayerMissileImpact);

    m_Health->played.clear();
    m_Health->OnTriggerEnter(decoyVolume);
    EXPECT_FLOAT_EQ(m_Health->Health(), 90.0f);
    EXPECT_EQ(m_Health->played, std::vector<AudioClipName>{AudioClipName::PlayerMissileImpact});
}

TEST_F(PlayerHealthTest, AMissileFlyingIntoTheJetHurtsIt)
{
    Engine::GameObject* jet = &m_Health->GetGameObject();
    jet->AddComponent<Engine::Rigidbody>();
    Engine::Collider::AddBox(*jet, {1.0f, 1.0f, 1.0f});
    Engine::GameObject* missile = Engine::GameObject::Create("Enemy Missile");
    missile->SetTag("Enemy projectile");
    missile->GetTransform().SetPosition({0.0f, 0.0f, 3.0f});
    missile->AddComponent<Engine::Rigidbody>();
    Engine::Collider::AddSphere(*missile, 0.25f);
    auto& projectile = missile->AddComponent<Varnel::Combat::Projectile>();
    projectile.damage = 12.0f;
    // Here the hit goes through physics: the missile starts 3 units away, flies at the jet and
    // must touch its box within 20 frames. Its 12 points then leave 88 of the 100 shield.
    projectile.Fire({0.0f, 0.0f, 3.0f}, jet->GetTransform(), true, 0.1f);
    Frames(20);
    EXPECT_FALSE(missile->ActiveSelf()) << "the missile ends on contact";
    EXPECT_FLOAT_EQ(m_Health->Shield(), 88.0f);
}

// The jet flies a ship whose stats set the pools and the recovery.
class ShipHealthTest : public EngineFixture
{
protected:
    void TearDown() override
    {
        // The registration holds a pointer to a member of this fixture, so it has to be withdrawn
        // before the fixture is destroyed.
        Varnel::LocalPlayer::UnregisterShipStats(&m_Stats);
        // The pause flag is static and would carry over into the next test.
        Varnel::GameManager::SetGamePaused(false);
        EngineFixture::TearDown();
    }
    // The test expects the first number of a pair: recovery 12, health 250 and shield 80.
    Varnel::ShipStatSystem::ShipStat m_Stats{{12.0f, 20.0f}, {250.0f, 400.0f}, {80.0f, 160.0f}, {1.0f, 2.0f}};
};

TEST_F(ShipHealthTest, TheShipsStatsFillThePoolsAndARunsReviveRestoresThem)
{
    Varnel::LocalPlayer::RegisterShipStats(&m_Stats);
    auto& gameplay = Engine::GameObject::Create("Gameplay")->AddComponent<Varnel::GameplayManager>();
    auto& health = Engine::GameObject::Create("Jet")->AddComponent<RecordingHealth>();
    Frame();
    EXPECT_FLOAT_EQ(health.BaseHealth(), 250.0f);
    EXPECT_FLOAT_EQ(health.Health(), 250.0f);
    EXPECT_FLOAT_EQ(health.BaseShield(), 80.0f);
    EXPECT_FLOAT_EQ(health.recoveryAmount, 12.0f);

    // The shield of 80 absorbs its share and the other 20 points bring health from 250 to 230.
    health.TakeDamage(100.0f, false, false);
    EXPECT_FLOAT_EQ(health.Health(), 230.0f);
    gameplay.Revive(); // the jet hears the run's revive through the mission seam
    EXPECT_FLOAT_EQ(health.Health(), 250.0f);
    EXPECT_FLOAT_EQ(health.Shield(), 80.0f);

    // The run is destroyed before the jet, so the jet must take a hit and then be destroyed while
    // the events it listened to are already gone.
    Engine::GameObject::Destroy(&gameplay.GetGameObject());
    Frame();
    health.TakeDamage(100.0f, false, false);
    Engine::GameObject::Destroy(&health.GetGameObject());
    Frame(); // the jet goes after the run without touching its events
}

} // namespace
} // namespace VarnelTest
