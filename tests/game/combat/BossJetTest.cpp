/*
 * Checks a boss whose health is the number of its parts still alive, and how difficulty sets the
 * parts' health, the boss's damage and its burst length. MakeBoss builds the parts first and hands
 * them to the boss. The level's values are in place after the next Frame, so difficulty, exponents
 * and the burst multiplier are set before it, and nextShootTime or readyToFire after it. The
 * firing tests also call MakeProjectiles, which supplies the missiles they count.
 */
#include <vector>

#include <gtest/gtest.h>

#include "CombatFixture.h"
#include "game/combat/BossJet.h"
#include "game/combat/BossPart.h"

namespace
{

using Engine::GameObject;
using Varnel::Combat::BossJet;
using Varnel::Combat::BossPart;
using ProjectileName = Varnel::Combat::ProjectileName;

class BossJetTest : public VarnelTest::CombatFixture
{
protected:
    // A boss far ahead (its missiles expire before they reach the player) with `count`
    // parts, each with its own health law multiplier of 5.
    BossJet& MakeBoss(int count)
    {
        GameObject* root = GameObject::Create("Boss");
        root->GetTransform().SetPosition({0.0f, 6.0f, 150.0f});
        std::vector<Varnel::Combat::Destructible*> parts;
        for (int i = 0; i < count; ++i)
        {
            GameObject* part = GameObject::Create("Part", root);
            part->GetTransform().SetLocalPosition({static_cast<float>(4 * i - 4), 0.0f, 0.0f});
            parts.push_back(&part->AddComponent<BossPart>());
        }
        return root->AddConfigured<BossJet>([&](BossJet& boss) { boss.parts = parts; });
    }

    static float Now() { return static_cast<float>(Engine::Time::TimeSinceLevelLoad()); }
};

TEST_F(BossJetTest, TheBossDiesWithItsLastPartAndNotBefore)
{
    BossJet& boss = MakeBoss(3);
    int bossDeaths = 0;
    boss.OnDeath.Add([&](Varnel::Combat::Destructible*) { ++bossDeaths; });
    Frame();
    EXPECT_FLOAT_EQ(boss.MaxHealth(), 3.0f);
    EXPECT_EQ(ai->EnemyAi().size(), 3u) << "the parts are the targets, the boss is not";

    for (int i = 0; i < 3; ++i)
    {
        EXPECT_TRUE(boss.GetGameObject().ActiveSelf()) << i << " parts down";
        // The boss is not hit directly: each destroyed part takes 1 from its health of 3, giving
        // 2, 1 and 0, and at 0 it dies.
        boss.parts[static_cast<std::size_t>(i)]->TakeDamage(1e6f, false);
        EXPECT_FALSE(boss.parts[static_cast<std::size_t>(i)]->GetGameObject().ActiveSelf());
        EXPECT_FLOAT_EQ(boss.Health(), static_cast<float>(2 - i));
    }
    EXPECT_EQ(bossDeaths, 1);
    EXPECT_FALSE(boss.GetGameObject().ActiveSelf());
    // Kills count the three parts; the boss's own death adds none.
    EXPECT_EQ(kills, 3);
}

TEST_F(BossJetTest, PartsDamageAndBurstsGrowWithTheDifficultyThroughTheRemoteExponents)
{
    // For difficulty d, the cases follow part health 40 x d^(1.75 x healthExponent) and damage 2.5
    // x d^(1.5 x damageExponent): at 16 with exponents of 1 these are 40 x 128 = 5120 and 2.5 x 64
    // = 160. The burst is the rounded fourth root of d times the multiplier, plus 1: 2 x 2 + 1 = 5
    // in the last case.
    struct Case
    {
        float difficulty;
        float healthExponent;
        float damageExponent;
        int burstMultiplier;
        float partHealth;
        float damage;
        int burst;
    };
    const Case cases[] = {
        {1.0f, 1.0f, 1.0f, 1, 40.0f, 2.5f, 2},
        {16.0f, 1.0f, 1.0f, 1, 5120.0f, 160.0f, 3},
        // 2.5^4: a burst of round(2.5) + 1 = 3, the half going to the even 2.
        {39.0625f, 1.0f, 1.0f, 1, 24414.0625f, 610.3516f, 3},
        // 16^0.875 x 40 and 16^3 x 2.5.
        {16.0f, 0.5f, 2.0f, 1, 452.5483f, 10240.0f, 3},
        {16.0f, 1.0f, 1.0f, 2, 5120.0f, 160.0f, 5},
    };
    for (const Case& c : cases)
    {
        SetDifficulty(c.difficulty);
        Varnel::RemoteSettingsManager::bossShipHealthPowerMultiplier = c.healthExponent;
        Varnel::RemoteSettingsManager::bossShipDamagePowerMultiplier = c.damageExponent;
        BossJet& boss = MakeBoss(2);
        boss.burstAmountMultiplier = c.burstMultiplier;
        Frame();
        for (const auto* part : boss.parts)
        {
            // The values run from 40 to over 24000, so a ratio is compared, which gives each case
            // the same relative tolerance.
            EXPECT_NEAR(part->MaxHealth() / c.partHealth, 1.0f, 1e-4f)
                << c.difficulty << " " << c.healthExponent;
            EXPECT_NEAR(part->Health() / c.partHealth, 1.0f, 1e-4f) << "the boss's law, not the part's own";
        }
        EXPECT_NEAR(boss.Damage() / c.damage, 1.0f, 1e-4f) << c.difficulty << " " << c.damageExponent;
        EXPECT_EQ(boss.burstAmount, c.burst) << c.difficulty;
        EXPECT_FLOAT_EQ(boss.Health(), 2.0f);
    }
}

TEST_F(BossJetTest, WithoutALevelTheBossKeepsItsAuthoredStrength)
{
    BossJet& boss = MakeBoss(1);
    Frame();
    EXPECT_FLOAT_EQ(boss.parts[0]->MaxHealth(), 10.0f);
    EXPECT_FLOAT_EQ(boss.Damage(), 10.0f);
    EXPECT_EQ(boss.burstAmount, 2);
}

TEST_F(BossJetTest, ASeenBossFiresABurstSpacedByTheBurstRateAndThenStandsDown)
{
    MakeProjectiles(4);
    BossJet& boss = MakeBoss(1);
    boss.burstRate = 0.5f;
    boss.burstAmount = 3; // no level: kept
    std::vector<bool> readiness;
    boss.OnReadyToFire.Add([&](bool ready) { readiness.push_back(ready); });
    Frame();
    const float shotTime = Now() + 1.0f;
    boss.nextShootTime = shotTime;
    std::vector<float> shotTimes;
    int lastInFlight = 0;
    for (int i = 0; i < 240; ++i)
    {
        Frame();
        const int flying = InFlight(ProjectileName::BossMissile);
        // A launch shows as a rise in the number in flight, which works while earlier missiles are
        // still flying. The 240 frames, 4 seconds, and the pool of 4 leave room for an unwanted
        // fourth shot to show up.
        if (flying > lastInFlight)
        {
            shotTimes.push_back(Now());
        }
        lastInFlight = flying;
    }
    ASSERT_EQ(shotTimes.size(), 3u);
    EXPECT_NEAR(shotTimes[0], shotTime, 0.02f);
    EXPECT_NEAR(shotTimes[1] - shotTimes[0], 0.5f, 0.02f);
    EXPECT_NEAR(shotTimes[2] - shotTimes[1], 0.5f, 0.02f);
    EXPECT_EQ(readiness, (std::vector<bool>{true, false})) << "ready through the whole burst";
    EXPECT_FALSE(boss.readyToFire);
    EXPECT_GT(boss.nextShootTime, shotTime + 5.0f - 0.02f);
}

TEST_F(BossJetTest, AnUnseenBossTriesAgainASecondLater)
{
    MakeProjectiles(4);
    sight.seeing = false;
    BossJet& boss = MakeBoss(1);
    Frame();
    boss.readyToFire = true;
    const float now = Now();
    // Shoot is called directly, with readyToFire set by hand, and no frame runs before the check,
    // so the retry time can be compared with now + 1 at once.
    boss.Shoot();
    EXPECT_FLOAT_EQ(boss.nextShootTime, now + 1.0f);
    EXPECT_FALSE(boss.readyToFire);
    Frames(3);
    EXPECT_EQ(InFlight(ProjectileName::BossMissile), 0);
}

} // namespace
