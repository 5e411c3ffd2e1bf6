/*
 * Checks how two save records that grew apart from a common base are joined, and how a version is
 * tested for holding one side's gains. Each test copies the base record, changes the copies as two
 * devices would, and merges them with the base given first, then mine, then theirs. With a base,
 * the merge can tell which side changed a value and add up both differences; without one, it has
 * to choose between the two values. Swapping mine and theirs matters only where both sides changed
 * the same choice or, lacking a base, for balances.
 */
#include <gtest/gtest.h>

#include "game/data/SaveMerge.h"

namespace VarnelTest
{
namespace
{

using namespace Varnel::Data;
using namespace std::chrono;
using Varnel::Data::ShipStatUpgrade;

const DateTime kMonday = sys_days(2024y / March / 11) + 8h;

// The record both devices started from: a few levels, a ship, some of everything.
PlayerSaveData Base()
{
    PlayerSaveData record;
    record.Coins = 1000.0f;
    record.Gems = 10.0f;
    record.CollectedAchievements = {"first_touch"};
    record.DaysOfConsecutivePlay = 3;
    record.LastPlayDate = kMonday;
    record.EnemiesDefeated = 40;
    record.DistanceTravelled = 100;
    record.OwnedShips = {ShipData("viper", ShipStatUpgrade(1, 1, 0, 0), 2)};
    record.SelectedShipID = "viper";
    LevelSceneSaveData& aqua = record.PlayedScenes.emplace_back("aqua");
    aqua.AddData(0, 2, 500);
    aqua.AddData(1, 1, 300);
    record.BoosterPurchaseTime = kMonday;
    record.BoosterPurchaseMultiplier = 1;
    record.Inventory.emplace_back("shield").quantity = 2;
    return record;
}

// Gives a pointer into the record's own list, so that tests can alter a scene in place. It is null
// for an unknown id and may dangle once scenes are added to that record.
LevelSceneSaveData* Scene(PlayerSaveData& record, const std::string& id)
{
    for (LevelSceneSaveData& scene : record.PlayedScenes)
    {
        if (scene.sceneId == id)
        {
            return &scene;
        }
    }
    return nullptr;
}

// A missing entry counts as 0, just like an entry with quantity 0. A test that needs the entry to
// be gone has to look at the list itself.
int Count(const PlayerSaveData& record, const std::string& item)
{
    for (const InventoryItemSaveData& entry : record.Inventory)
    {
        if (entry.id == item)
        {
            return entry.quantity;
        }
    }
    return 0;
}

// The phone and the tablet both played from Base at the same time; neither saw the other.
TEST(SaveMergeTest, TwoDevicesThatPlayedAtOnceKeepEverythingEitherEarned)
{
    const PlayerSaveData base = Base();
    PlayerSaveData phone = base;
    phone.Coins = 1000.0f + 300.0f - 200.0f;  // a mission's reward, then a purchase
    // AddData keeps the best of each number on its own: level 1 had 1 star and 300 points, so it
    // now has 3 stars and still 300 points.
    Scene(phone, "aqua")->AddData(1, 3, 250); // better stars, lower score
    Scene(phone, "aqua")->AddData(2, 2, 700); // a new level
    phone.EnemiesDefeated += 12;
    phone.CollectedAchievements.push_back("rookie_explorer");
    phone.OwnedShips.push_back(ShipData("hornet", {}, 0));
    phone.Inventory[0].quantity = 1; // used a shield
    phone.SelectedShipID = "hornet";

    PlayerSaveData tablet = base;
    tablet.Coins = 1000.0f + 50.0f;
    tablet.Gems = 25.0f;
    Scene(tablet, "aqua")->AddData(1, 1, 900); // better score
    tablet.PlayedScenes.emplace_back("lava").AddData(0, 1, 80);
    tablet.EnemiesDefeated += 5;
    tablet.DistanceTravelled += 7;
    tablet.OwnedShips[0].upgrades.Shield = 2.0f;
    tablet.OwnedShips[0].shipMaterialIndex = 5;
    tablet.Inventory.emplace_back("missile").quantity = 4;
    tablet.DaysOfConsecutivePlay = 4;
    tablet.LastPlayDate = kMonday + 24h; // the daily reward of the next day

    // Each device merges with its own record as mine. Both orders must give the same result, or
    // the two devices would end up with different records.
    for (const bool phoneIsMine : {true, false})
    {
        const PlayerSaveData& mine = phoneIsMine ? phone : tablet;
        const PlayerSaveData& theirs = phoneIsMine ? tablet : phone;
        PlayerSaveData merged = SaveMerge::Merge(&base, mine, theirs);
        SCOPED_TRACE(phoneIsMine ? "phone merges" : "tablet merges");

        // Both differences are applied to the base: the phone gained 300 - 200 = 100 and the
        // tablet 50, so 1000 becomes 1150. Taking either side's balance would lose the other's
        // change.
        EXPECT_FLOAT_EQ(merged.Coins, 1000.0f + 100.0f + 50.0f);
        EXPECT_FLOAT_EQ(merged.Gems, 25.0f);
        ASSERT_NE(Scene(merged, "aqua"), nullptr);
        // Stars and scores are joined per level and apart from each other. Level 1 takes its 3
        // stars from the phone and its 900 points from the tablet; level 2 exists only on the
        // phone.
        EXPECT_EQ(Scene(merged, "aqua")->m_stars, (std::vector<int>{2, 3, 2}));
        EXPECT_EQ(Scene(merged, "aqua")->m_score, (std::vector<int>{500, 900, 700}));
        EXPECT_EQ(Scene(merged, "aqua")->highestLevelIndex, 2);
        ASSERT_NE(Scene(merged, "lava"), nullptr);
        EXPECT_EQ(Scene(merged, "lava")->m_stars, std::vector<int>{1});
        EXPECT_EQ(merged.EnemiesDefeated, 40 + 12 + 5);
        EXPECT_EQ(merged.DistanceTravelled, 107);
        EXPECT_EQ(merged.CollectedAchievements.size(), 2u);
        ASSERT_EQ(merged.OwnedShips.size(), 2u);
        for (const ShipData& ship : merged.OwnedShips)
        {
            if (ship.id == "viper")
            {
                // The upgrade made on the tablet survives although the phone also carries this
                // ship, with its old values.
                EXPECT_EQ(ship.upgrades, ShipStatUpgrade(1, 1, 2, 0));
                EXPECT_EQ(ship.shipMaterialIndex, 5) << "only the tablet recoloured it";
            }
        }
        EXPECT_EQ(merged.SelectedShipID, "hornet") << "only the phone changed it";
        // Quantities follow differences as well: 2 in the base, one used on the phone and none on
        // the tablet, leaves 1. The larger of the two would give the used shield back.
        EXPECT_EQ(Count(merged, "shield"), 1);
        EXPECT_EQ(Count(merged, "missile"), 4);
        EXPECT_EQ(merged.DaysOfConsecutivePlay, 4);
        EXPECT_EQ(merged.LastPlayDate, kMonday + 24h);
    }
}

// Merging with a side that did nothing gives the other side exactly.
TEST(SaveMergeTest, ASideThatChangedNothingTakesTheOthersRecordAsItIs)
{
    const PlayerSaveData base = Base();
    PlayerSaveData changed = base;
    changed.Coins = 3.0f;
    changed.SelectedShipID.reset();
    changed.PlayedScenes.clear(); // even what merges never do: nothing of base is brought back
    changed.Inventory.clear();
    // Lower than the base's 3. It must still win, since only one side changed it; taking the
    // higher count would undo the change.
    changed.DaysOfConsecutivePlay = 1;
    EXPECT_EQ(SaveMerge::Merge(&base, base, changed).Coins, changed.Coins);
    EXPECT_EQ(SaveMerge::Merge(&base, changed, base).SelectedShipID, changed.SelectedShipID);
    EXPECT_EQ(SaveMerge::Merge(&base, changed, base).Inventory, changed.Inventory);
    EXPECT_EQ(SaveMerge::Merge(&base, base, changed).DaysOfConsecutivePlay, 1);
    // With no change on either side the whole record must compare equal to the base, so merging
    // adds nothing and drops nothing.
    const PlayerSaveData same = SaveMerge::Merge(&base, base, base);
    EXPECT_EQ(same, base);
}

// When both sides changed a single choice, mine wins. Values that belong together are taken as a
// pair from the side with the later time; where the play dates are equal, the higher day count
// decides.
TEST(SaveMergeTest, BothChangingAChoiceKeepsMineAndBothChangingAPairKeepsTheLaterOne)
{
    const PlayerSaveData base = Base();
    PlayerSaveData mine = base;
    PlayerSaveData theirs = base;
    mine.SelectedShipID = "mine";
    theirs.SelectedShipID = "theirs";
    mine.BoosterPurchaseTime = kMonday + 2h;
    mine.BoosterPurchaseMultiplier = 1;
    theirs.BoosterPurchaseTime = kMonday + 3h;
    theirs.BoosterPurchaseMultiplier = 2;
    mine.DaysOfConsecutivePlay = 9; // same day, higher count
    theirs.DaysOfConsecutivePlay = 4;
    const PlayerSaveData merged = SaveMerge::Merge(&base, mine, theirs);
    EXPECT_EQ(merged.SelectedShipID, "mine");
    EXPECT_EQ(merged.BoosterPurchaseTime, kMonday + 3h);
    EXPECT_EQ(merged.BoosterPurchaseMultiplier, 2) << "time and count stay together";
    EXPECT_EQ(merged.DaysOfConsecutivePlay, 9);
}

TEST(SaveMergeTest, SpendingTheSameCoinsOnBothSidesStopsAtZero)
{
    const PlayerSaveData base = Base();
    PlayerSaveData mine = base;
    PlayerSaveData theirs = base;
    mine.Coins = 200.0f;   // spent 800
    theirs.Coins = 100.0f; // spent 900
    // Applying both differences gives 1000 - 800 - 900 = -700, which is held at zero.
    EXPECT_FLOAT_EQ(SaveMerge::Merge(&base, mine, theirs).Coins, 0.0f);
    mine.Inventory[0].quantity = 0; // both used both shields
    theirs.Inventory[0].quantity = 0;
    EXPECT_EQ(Count(SaveMerge::Merge(&base, mine, theirs), "shield"), 0);
    // The shields would come to 2 - 2 - 2 = -2. The entry is removed altogether, not kept with a
    // quantity of zero.
    EXPECT_TRUE(SaveMerge::Merge(&base, mine, theirs).Inventory.empty());
}

// Without the version both grew from nothing is added up twice: counts take the larger,
// balances the record being kept (mine); what only grows is joined as before.
TEST(SaveMergeTest, WithoutABaseNothingIsCountedTwice)
{
    // Both start from equal records, so the shared 40 enemies and 2 shields are in each. Adding
    // the sides would give 40 + 90 = 130 enemies; the larger count, 90, is right.
    PlayerSaveData mine = Base();
    PlayerSaveData theirs = Base();
    mine.Coins = 1500.0f;
    theirs.Coins = 2000.0f;
    theirs.EnemiesDefeated = 90;
    theirs.Inventory[0].quantity = 5;
    Scene(theirs, "aqua")->AddData(3, 1, 10);
    const PlayerSaveData merged = SaveMerge::Merge(nullptr, mine, theirs);
    EXPECT_FLOAT_EQ(merged.Coins, 1500.0f);
    EXPECT_EQ(merged.EnemiesDefeated, 90);
    EXPECT_EQ(Count(merged, "shield"), 5);
    // Scene takes a non-const record, hence the cast. The merged record is itself const, so
    // nothing may be written through the pointer.
    EXPECT_EQ(Scene(const_cast<PlayerSaveData&>(merged), "aqua")->highestLevelIndex, 3);
}

TEST(SaveMergeTest, AVersionHoldsMyGainsOnlyIfItHasEveryLevelShipAndAchievementIMade)
{
    const PlayerSaveData base = Base();
    PlayerSaveData mine = base;
    Scene(mine, "aqua")->AddData(2, 3, 40);
    mine.OwnedShips.push_back(ShipData("hornet", {}, 0));
    mine.Coins += 500.0f; // balances are not gains that can be checked
    // The arguments are the version to examine, the base, and mine. Gains are what mine has beyond
    // the base: here level 2 of aqua with 3 stars, and the hornet.
    EXPECT_TRUE(SaveMerge::HoldsGains(mine, base, mine));
    EXPECT_FALSE(SaveMerge::HoldsGains(base, base, mine));

    PlayerSaveData other = base; // another device's commit, merged on top of mine
    other.EnemiesDefeated += 3;
    EXPECT_TRUE(SaveMerge::HoldsGains(SaveMerge::Merge(&base, other, mine), base, mine));

    PlayerSaveData lacksTheShip = SaveMerge::Merge(&base, other, mine);
    // Relies on the hornet being the last ship in the merged list; removing another one would test
    // something else.
    lacksTheShip.OwnedShips.pop_back();
    EXPECT_FALSE(SaveMerge::HoldsGains(lacksTheShip, base, mine));
    PlayerSaveData lacksTheStars = SaveMerge::Merge(&base, other, mine);
    // The level is still there, but with 1 star instead of the 3 earned, so having an entry for
    // the level is not enough.
    Scene(lacksTheStars, "aqua")->m_stars[2] = 1;
    EXPECT_FALSE(SaveMerge::HoldsGains(lacksTheStars, base, mine));
    EXPECT_TRUE(SaveMerge::HoldsGains(base, base, base)) << "no gains: nothing to miss";
}

TEST(SaveMergeTest, MiscellaneousEntriesOfBothSidesAreKeptAndAKeyBothChangedKeepsMine)
{
    MiscelleneousData base;
    // Values are JSON texts, which is why the name carries its own quotes inside the string.
    base.MiscData = {{"volume", "0.5"}, {"name", "\"ace\""}};
    MiscelleneousData mine = base;
    mine.MiscData["volume"] = "0.8";
    mine.MiscData["mine"] = "1";
    MiscelleneousData theirs = base;
    theirs.MiscData["volume"] = "0.1";
    theirs.MiscData["name"] = "\"bo\"";
    theirs.MiscData["theirs"] = "2";
    const MiscelleneousData merged = SaveMerge::Merge(&base, mine, theirs);
    // Both sides changed the volume, so mine stays. The name was changed only by theirs and is
    // taken from there, which shows that the choice is made key by key and not for the whole map.
    EXPECT_EQ(merged.MiscData.at("volume"), "0.8");
    EXPECT_EQ(merged.MiscData.at("name"), "\"bo\"");
    EXPECT_EQ(merged.MiscData.at("mine"), "1");
    EXPECT_EQ(merged.MiscData.at("theirs"), "2");
}

} // namespace
} // namespace VarnelTest
