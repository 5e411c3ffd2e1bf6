/*
 * These tests pin the arithmetic of ship stats, using plain values with no engine fixture. A stat
 * element keeps its upgrades and boosters apart from its base and cap, and derives its value and
 * progress from them when read. ShipStat routes changes to four such elements by type and turns
 * their summed progress into a rank. ItemStats is a separate set of figures with its own rules for
 * rounding, negative values and tiers.
 */
#include <gtest/gtest.h>

#include "game/stats/ItemStats.h"
#include "game/stats/ShipStat.h"

namespace VarnelTest
{
namespace
{

using namespace Varnel::ShipStatSystem;

// A step is a tenth of the gap between base and cap: (200 - 100) / 10 = 10.
TEST(ShipStatElementTest, TenStepsTakeAStatFromBaseToItsCap)
{
    ShipStatElement health(100.0f, 200.0f);
    EXPECT_FLOAT_EQ(health.Value(), 100.0f);
    EXPECT_FLOAT_EQ(health.Percent(), 0.0f);
    EXPECT_FLOAT_EQ(health.UpgradeStep().Value(), 10.0f);

    for (int step = 0; step < 10; ++step)
    {
        health.ApplyUpgrade(health.UpgradeStep());
    }
    EXPECT_FLOAT_EQ(health.Value(), 200.0f);
    EXPECT_FLOAT_EQ(health.Percent(), 1.0f);
    EXPECT_TRUE(health.MaximumReached());

    health.ApplyUpgrade(health.UpgradeStep()); // at the cap: refused
    EXPECT_FLOAT_EQ(health.Upgrades(), 100.0f);
}

// The cap is tested before the step is added, not after. At 195 there is still room, so the full
// 10 is stored and the upgrades reach 105; only the value and the percentage are cut back to 200
// and 1.
TEST(ShipStatElementTest, AStepBelowTheCapIsAppliedWholeAndTheOvershootIsHidden)
{
    ShipStatElement health(100.0f, 200.0f);
    health.SetUpgrade(95.0f);
    health.ApplyUpgrade(10.0f);
    EXPECT_FLOAT_EQ(health.Upgrades(), 105.0f);
    EXPECT_FLOAT_EQ(health.Value(), 200.0f);
    EXPECT_FLOAT_EQ(health.Percent(), 1.0f);
}

TEST(ShipStatElementTest, BoostersCountTowardsTheCapTestButNotTowardsProgress)
{
    ShipStatElement health(100.0f, 200.0f);
    health.SetUpgrade(60.0f);
    health.ApplyBooster(StatModifier(0.5f)); // half the base: +50
    // Base 100, upgrades 60 and booster 50 make 210: a booster may lift the value above the cap of
    // 200, while progress counts the 60 alone.
    EXPECT_FLOAT_EQ(health.Value(), 210.0f);
    EXPECT_FLOAT_EQ(health.Percent(), 0.6f);

    // The boosted 210 is already past the cap, so the upgrade is refused although the upgrades
    // themselves have 40 to go.
    health.ApplyUpgrade(10.0f);
    EXPECT_FLOAT_EQ(health.Upgrades(), 60.0f);

    // Boosters are taken from the base and added together, not compounded: two halves of 80 make
    // 80.
    ShipStatElement shield(80.0f, 160.0f);
    shield.ApplyBooster(StatModifier(0.5f));
    shield.ApplyBooster(StatModifier(0.5f));
    EXPECT_FLOAT_EQ(shield.Boosters(), 80.0f);
}

// The floor is tested before the cost is taken, like the cap. At 20 the second downgrade still
// goes through in full and leaves 50 - 60 = -10, which reads as 0; the third finds the value at
// zero and is refused.
TEST(ShipStatElementTest, DowngradesStopOnceTheValueReachesZero)
{
    ShipStatElement energy(50.0f, 100.0f);
    const StatModifier cost(30.0f);
    energy.ApplyDowngrade(cost);
    EXPECT_FLOAT_EQ(energy.Upgrades(), -30.0f);
    EXPECT_FLOAT_EQ(energy.Value(), 20.0f);
    energy.ApplyDowngrade(cost);
    EXPECT_FLOAT_EQ(energy.Upgrades(), -60.0f);
    EXPECT_FLOAT_EQ(energy.Value(), 0.0f);
    EXPECT_TRUE(energy.MinimumReached());
    energy.ApplyDowngrade(cost);
    EXPECT_FLOAT_EQ(energy.Upgrades(), -60.0f);
    EXPECT_FLOAT_EQ(energy.Percent(), 0.0f);
}

TEST(ShipStatElementTest, IntegerConversionRoundsDown)
{
    ShipStatElement damage(8.0f, 20.0f);
    damage.SetUpgrade(0.9f);
    EXPECT_EQ(static_cast<int>(damage), 8);
    EXPECT_FLOAT_EQ(static_cast<float>(damage), 8.9f);
}

// Each stat has a gap of exactly 100 between base and cap, so a fraction times 100 is the upgrade
// that gives that progress. The upgrades are set rather than applied, so fractions above 1 get
// past the cap test.
ShipStat StatWithPercent(float percent)
{
    ShipStat stat({50, 150}, {100, 200}, {100, 200}, {10, 110});
    stat.SetUpgrade(ShipStatUpgrade(percent * 100, percent * 100, percent * 100, percent * 100));
    return stat;
}

// S is the sum of the four progress fractions and r is S x 2.5, rounded and then held between 1
// and 10. Progress stops at 1 for each stat, so 1.5 on all four still gives S 4 and rank 10.
TEST(ShipStatTest, RankRoundsHalvesToEvenAndStaysWithinOneToTen)
{
    struct Case
    {
        float percentEach; // the same progress on all four stats
        int rank;
    };
    const Case cases[] = {
        {0.0f, 1},  // S 0: clamped up to 1
        {0.15f, 2}, // S 0.6, r 1.5: halves go to the even 2
        {0.25f, 2}, // S 1.0, r 2.5: down to the even 2
        {0.35f, 4}, // S 1.4, r 3.5: up to the even 4
        {0.5f, 5},  // S 2
        {1.0f, 10}, // S 4
        {1.5f, 10}, // overshoot is clamped away
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(StatWithPercent(c.percentEach).Rank(), c.rank) << "percent " << c.percentEach;
    }
}

TEST(ShipStatTest, ModifiersAreRoutedByTypeAndMissilesIsIgnored)
{
    ShipStat stat({50, 150}, {100, 200}, {60, 160}, {10, 110});
    stat.ApplyUpgrade(StatModifier(5.0f), StatModType::Damage);
    stat.ApplyUpgrade(StatModifier(7.0f), StatModType::Shield);
    stat.ApplyBooster(StatModifier(0.5f), StatModType::Energy);
    stat.ApplyUpgrade(StatModifier(9.0f), StatModType::Missiles);
    // A value outside the enumeration has to be ignored like Missiles, without touching any of the
    // four stats.
    stat.ApplyUpgrade(StatModifier(9.0f), static_cast<StatModType>(42));

    // The fields run energy, health, shield, damage. Energy stays at zero because a booster is not
    // counted as an upgrade; its half of base 50 shows up separately as 25.
    EXPECT_EQ(stat.Upgrades(), ShipStatUpgrade(0.0f, 0.0f, 7.0f, 5.0f));
    EXPECT_FLOAT_EQ(stat.Energy().Boosters(), 25.0f);
    EXPECT_EQ(stat.GetElement(StatModType::Missiles), nullptr);
    // The element is the stat's own and not a copy, so a change made through the pointer changes
    // the ship's stat.
    EXPECT_EQ(stat.GetElement(StatModType::Health), &stat.Health());

    stat.Reset();
    EXPECT_EQ(stat.Upgrades(), ShipStatUpgrade());
    EXPECT_FLOAT_EQ(stat.Energy().Boosters(), 0.0f);
}

TEST(ShipStatTest, ApplyingAnUpgradeRecordTestsEachCapWhileSettingOneDoesNot)
{
    ShipStat stat({50, 150}, {100, 200}, {60, 160}, {10, 110});
    stat.Health().SetUpgrade(100.0f); // health at its cap
    stat.ApplyUpgrade(ShipStatUpgrade(1, 2, 3, 4));
    // Health was full, so its 2 is dropped while the other three stats take their share: one stat
    // at its cap does not block the rest of the record.
    EXPECT_EQ(stat.Upgrades(), ShipStatUpgrade(1, 100, 3, 4));

    // Setting replaces the stored upgrades as they are, so a negative figure and one beyond the
    // cap both survive.
    stat.SetUpgrade(ShipStatUpgrade(-5, 300, 0, 0));
    EXPECT_EQ(stat.Upgrades(), ShipStatUpgrade(-5, 300, 0, 0));
    EXPECT_EQ(ShipStatUpgrade(1, 2, 3, 4) + ShipStatUpgrade(1, 1, 1, 1), ShipStatUpgrade(2, 3, 4, 5));
    EXPECT_EQ(ShipStatUpgrade(1, 2, 3, 4) - ShipStatUpgrade(1, 1, 1, 1), ShipStatUpgrade(0, 1, 2, 3));
}

TEST(ItemStatsTest, ANumberFillsEveryFieldWithMissilesAndTierTruncated)
{
    // The tier follows the whole hundreds of the number: 250.7 gives 2 and 99.9 gives 0. Missiles
    // loses just the fraction, and the float fields keep it.
    const ItemStats big(250.7f);
    EXPECT_EQ(big.Missiles(), 250);
    EXPECT_EQ(big.Tier(), 2);
    EXPECT_FLOAT_EQ(big.Accuracy(), 250.7f);

    const ItemStats small(99.9f);
    EXPECT_EQ(small.Missiles(), 99);
    EXPECT_EQ(small.Tier(), 0);
    EXPECT_FLOAT_EQ(small.Shield(), 99.9f);
}

TEST(ItemStatsTest, ANegativeFigureReadsAsZeroAndIsClearedInPlace)
{
    ItemStats stats;
    stats.SetAccuracy(-3.0f);
    EXPECT_FLOAT_EQ(stats.Accuracy(), 0.0f);
    const ItemStats copy(stats);
    EXPECT_FLOAT_EQ(copy.Accuracy(), 0.0f);
    // The difference of two reads may be negative; its own read clears it.
    const ItemStats difference = ItemStats(1.0f) - ItemStats(5.0f);
    EXPECT_FLOAT_EQ(difference.Damage(), 0.0f);
}

TEST(ItemStatsTest, ArithmeticAndClampKeepTheTierRules)
{
    ItemStats a(10.0f);
    // The tier is set by hand because a number as small as 10 would leave it at 0.
    a.SetTier(3);
    ItemStats b(4.0f);
    b.SetTier(1);

    const ItemStats sum = a + b;
    EXPECT_FLOAT_EQ(sum.Energy(), 14.0f);
    EXPECT_EQ(sum.Missiles(), 14);
    // The higher tier of the two is kept; tiers are not added up as the other figures are.
    EXPECT_EQ(sum.Tier(), 3);

    const ItemStats quotient = a / b;
    EXPECT_FLOAT_EQ(quotient.Structure(), 2.5f);
    EXPECT_EQ(quotient.Missiles(), 2);
    // Dividing by an all-zero set gives 0 missiles, where a plain integer division by zero would
    // be undefined behaviour.
    EXPECT_EQ((a / ItemStats::Zero()).Missiles(), 0);

    ItemStats max(8.0f);
    max.SetTier(2);
    const ItemStats clamped = ItemStats::Clamp(a, max);
    EXPECT_FLOAT_EQ(clamped.Damage(), 8.0f);
    EXPECT_EQ(clamped.Missiles(), 8);
    EXPECT_EQ(clamped.Tier(), 0); // a's tier exceeds max's: the minimum's tier

    ItemStats low(2.0f);
    low.SetTier(1);
    // A tier that does not exceed the maximum's comes back as the maximum's: low has tier 1 and
    // the result has tier 2.
    EXPECT_EQ(ItemStats::Clamp(low, max).Tier(), 2);
}

} // namespace
} // namespace VarnelTest
