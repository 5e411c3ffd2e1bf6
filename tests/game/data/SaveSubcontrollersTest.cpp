/*
 * Runs the controllers for currency, inventory, profile, scenes and ships on top of one shared
 * save record, with a fake cloud behind it. Each test changes the record through a controller,
 * then checks the values read back and how many saves were asked for. Counting saves also advances
 * the fake services and compares the cloud's text with the record. The save controller is a
 * singleton, so the fixture destroys it before and after each test; clock and host must be ready
 * before it is created again.
 */
#include <gtest/gtest.h>

#include "FakeSaveServices.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "game/data/LocalTime.h"
#include "game/data/PlayerCurrencySaveDataController.h"
#include "game/data/PlayerInventoryDataController.h"
#include "game/data/PlayerProfileDataController.h"
#include "game/data/PlayerSceneStatDataController.h"
#include "game/data/PlayerShipDataController.h"

namespace VarnelTest
{
namespace
{

using namespace Varnel::Data;
using namespace std::chrono;

// A loaded, signed-in record in a zone one hour east of UTC, with a hand-set calendar.
// Saves are counted as they are asked for; the fake cloud must hold the record after them.
class SaveSubcontrollersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Engine::Log::SetQuiet(true);
        Engine::MainThreadDispatcher::Instance().Clear();
        // The time must be set before the controller exists, since the new record takes its dates
        // from the clock. At 08:59 the record is 61 minutes old at ten, just past the hour that
        // the booster window lasts.
        SetNow(LocalAt(2024y / March / 10, 8h + 59min)); // the record is made just before nine
        Engine::WallClock::SetSource([] { return m_Now; });
        // Drops an instance left by an earlier test, so that the next call builds one against this
        // fixture's host and clock.
        PlayerSaveDataController::DestroyInstance();
        PlayerSaveDataController::Instance();
        Advance();
        // Taken after the load has had its turn, so a save asked for while starting up does not
        // count against the test.
        m_SavesAtStart = PlayerSaveDataController::Instance().SavesAskedFor();
    }
    void TearDown() override
    {
        // The controller goes before the fixture's members do, so it is gone by the time m_Host is
        // destroyed.
        PlayerSaveDataController::DestroyInstance();
        Engine::MainThreadDispatcher::Instance().Clear();
        Engine::WallClock::UseSystemClock();
    }

    static DateTime LocalAt(year_month_day day, nanoseconds time)
    {
        return LocalTime::FromLocal(sys_days(day), time);
    }
    static void SetNow(DateTime now) { m_Now = now; }
    // Saves asked for since the set-up; after them the cloud holds the record.
    std::size_t Saves()
    {
        // The count runs from the set-up, not from the previous call: a test that expects 2 twice
        // in a row shows that nothing was saved in between.
        Advance();
        PlayerSaveDataController& controller = PlayerSaveDataController::Instance();
        const std::uint64_t asked = controller.SavesAskedFor() - m_SavesAtStart;
        // Without a save the cloud may rightly lag behind the record, as after the profile's
        // counters are set, so there is nothing to compare.
        if (asked > 0)
        {
            EXPECT_EQ(m_Host.service.ContentText(), SaveJson::Write(controller.SaveData()))
                << "the last save reached the cloud";
        }
        return static_cast<std::size_t>(asked);
    }

    // One hour east of UTC with no daylight-saving rule, so local days are 24 hours long and the
    // tests can step back by hours.
    ScopedTimeZone m_Zone{"XCT-1"};
    FakeSaveHost m_Host;
    std::uint64_t m_SavesAtStart = 0;
    // Static, so that the clock's source can read it without capturing the fixture.
    inline static DateTime m_Now;
};

TEST_F(SaveSubcontrollersTest, SpendingFollowsTheBalanceAndOnlyCoinsAndGemsMove)
{
    PlayerCurrencySaveDataController& currency = PlayerCurrencySaveDataController::Instance();
    std::vector<CurrencySpent> spent;
    // The controller outlives the test; so would a subscription to this frame's vector.
    const Engine::EventToken token =
        currency.OnCurrencySpent.Add([&](const CurrencySpent& report) { spent.push_back(report); });

    EXPECT_TRUE(currency.CanAfford(PurchaseUnitKind::Coins, 1000.0f));
    // Half a coin too many is refused outright: the balance stays at 1000, nothing is reported and
    // nothing is saved. The exact balance may be spent.
    EXPECT_FALSE(currency.Withdraw(PurchaseUnitKind::Coins, 1000.5f));
    EXPECT_FLOAT_EQ(currency.Coins(), 1000.0f);
    EXPECT_TRUE(currency.Withdraw(PurchaseUnitKind::Coins, 1000.0f));
    EXPECT_FLOAT_EQ(currency.Coins(), 0.0f);
    EXPECT_TRUE(currency.Withdraw(PurchaseUnitKind::Gems, 4.0f));
    ASSERT_EQ(spent.size(), 2u);
    EXPECT_FALSE(spent[0].premium);
    EXPECT_EQ(spent[0].itemId, "Coins");
    EXPECT_FLOAT_EQ(spent[0].balance, 0.0f);
    EXPECT_TRUE(spent[1].premium);
    EXPECT_FLOAT_EQ(spent[1].balance, 6.0f);

    // For money and ads CanAfford says yes to whatever is asked here, yet moving them fails,
    // because the record keeps no balance of either. A caller must not take CanAfford as a promise
    // that Withdraw will succeed.
    for (const PurchaseUnitKind other : {PurchaseUnitKind::Money, PurchaseUnitKind::Ad})
    {
        EXPECT_TRUE(currency.CanAfford(other, 1e9f));
        EXPECT_FALSE(currency.Withdraw(other, 1.0f));
        EXPECT_FALSE(currency.Deposit(other, 1.0f));
    }
    EXPECT_TRUE(currency.Deposit(PurchaseUnitKind::Gems, 2.5f));
    EXPECT_FLOAT_EQ(currency.Gems(), 8.5f);
    EXPECT_FLOAT_EQ(currency.Coins(), 0.0f);
    EXPECT_EQ(Saves(), 3u); // two withdrawals and one deposit
    currency.OnCurrencySpent.Remove(token);
}

TEST_F(SaveSubcontrollersTest, RemovingMoreThanIsOwnedDropsTheEntryAndAMissingItemSavesNothing)
{
    PlayerInventoryDataController& inventory = PlayerInventoryDataController::Instance();
    inventory.Add("shield", 2);
    EXPECT_TRUE(inventory.Has("shield", 2));
    EXPECT_FALSE(inventory.Has("shield", 3));
    EXPECT_FALSE(inventory.Has("Shield", 1)) << "ids are case-sensitive";
    // Removing 5 of 2 ends at nothing owned, not at -3.
    inventory.Remove("shield", 5);
    EXPECT_EQ(inventory.Get("shield"), nullptr);
    EXPECT_EQ(inventory.Count("shield"), 0);
    // One save for the addition and one for the removal.
    EXPECT_EQ(Saves(), 2u);

    inventory.Remove("never owned", 1);
    EXPECT_EQ(Saves(), 2u);
}

TEST_F(SaveSubcontrollersTest, TheBoosterPriceWindowStartsWithAPurchaseAfterALapseAndDoesNotSlide)
{
    PlayerInventoryDataController& inventory = PlayerInventoryDataController::Instance();
    const auto at = [](minutes sinceTen) { return LocalAt(2024y / March / 10, 10h + sinceTen); };
    // This window began at 08:59, so it has lapsed by ten and the first purchase below opens a new
    // one.
    EXPECT_EQ(inventory.BoosterPurchaseTime(), m_Now) << "a fresh window starts at the record's creation";

    SetNow(at(0min));
    inventory.BuyBooster();
    SetNow(at(30min));
    inventory.BuyBooster();
    EXPECT_EQ(inventory.BoosterPurchaseMultiplier(), 2);
    // The second purchase raises the count but leaves the start at 10:00. At 10:30 that leaves
    // 3600 - 1800 = 1800 seconds.
    EXPECT_EQ(inventory.BoosterPurchaseTime(), at(0min));
    EXPECT_FLOAT_EQ(inventory.TimeToBoosterResetInSeconds(), 1800.0f);

    SetNow(at(60min));
    EXPECT_EQ(inventory.BoosterPurchaseMultiplier(), 2) << "exactly an hour is still inside";
    SetNow(at(61min));
    EXPECT_EQ(inventory.BoosterPurchaseMultiplier(), 0);
    EXPECT_FLOAT_EQ(inventory.TimeToBoosterResetInSeconds(), 0.0f);

    SetNow(at(65min));
    inventory.BuyBooster();
    // The count restarts at 1 instead of going on to 3, and the window now runs from 11:05.
    EXPECT_EQ(inventory.BoosterPurchaseMultiplier(), 1);
    EXPECT_EQ(inventory.BoosterPurchaseTime(), at(65min));
    EXPECT_FLOAT_EQ(inventory.TimeToBoosterResetInSeconds(), 3600.0f);
}

TEST_F(SaveSubcontrollersTest, DailyPlayTestsFollowTheLocalCalendar)
{
    PlayerProfileDataController& profile = PlayerProfileDataController::Instance();
    EXPECT_TRUE(profile.HasPlayedToday()) << "a record made today";

    // The tests go by calendar day and not by hours elapsed: it is 08:59 now, yet a play just
    // before midnight, about nine hours ago, already belongs to yesterday.
    const DateTime todayMidnight = LocalAt(2024y / March / 10, 0h);
    struct Case
    {
        DateTime lastPlay;
        bool today, yesterday, never;
    };
    // The three answers do not cover every date. Between yesterday's midnight and 48 hours before
    // today's, all are false; this is the gap in which one missed day does not end the streak.
    const Case cases[] = {
        {todayMidnight, true, false, false},
        {todayMidnight - 1ns * 100, false, true, false},        // late yesterday
        {todayMidnight - 24h, false, true, false},              // yesterday's midnight
        {todayMidnight - 24h - 1ns * 100, false, false, false}, // the day before: streak kept
        {todayMidnight - 48h, false, false, false},             // exactly 48 h: not "never"
        {todayMidnight - 49h, false, false, true},              // two days and an hour
    };
    for (const Case& c : cases)
    {
        profile.SetLastPlayDate(c.lastPlay);
        EXPECT_EQ(profile.HasPlayedToday(), c.today) << LocalTime::Format(c.lastPlay);
        EXPECT_EQ(profile.LastPlayedYesterday(), c.yesterday) << LocalTime::Format(c.lastPlay);
        EXPECT_EQ(profile.NeverPlayedYesterday(), c.never) << LocalTime::Format(c.lastPlay);
    }
}

TEST_F(SaveSubcontrollersTest, ProfileWritesSaveExceptTheCounters)
{
    PlayerProfileDataController& profile = PlayerProfileDataController::Instance();
    profile.SetEnemiesDefeated(3);
    profile.SetDistanceTravelled(4);
    profile.SetCollectedAchievements({"a"});
    // These setters change the record in memory only. The values reach the cloud with the next
    // save, because a save writes the whole record.
    EXPECT_EQ(Saves(), 0u);
    profile.CollectAchievement("a");
    // Collecting does not look for duplicates, so an achievement already held is listed twice.
    EXPECT_EQ(profile.CollectedAchievements(), (std::vector<std::string>{"a", "a"}));
    profile.SetDaysOfConsecutivePlay(5);
    EXPECT_EQ(Saves(), 2u);
    profile.Reset();
    EXPECT_TRUE(profile.CollectedAchievements().empty());
    // A reset streak starts at 1, not 0.
    EXPECT_EQ(profile.DaysOfConsecutivePlay(), 1);
}

TEST_F(SaveSubcontrollersTest, SceneResultsKeepTheBestPerLevelAndSumIntoTheTotals)
{
    PlayerSceneStatDataController& scenes = PlayerSceneStatDataController::Instance();
    LevelSceneSaveData& aqua = scenes.Update("aqua", 0, 3, 100);
    EXPECT_EQ(aqua.m_stars, std::vector<int>{3});
    scenes.Update("aqua", 1, 2, 250);
    // Fewer stars but a higher score than before: level 0 keeps its 3 stars and takes the 900.
    scenes.Update("aqua", 0, 1, 900);
    scenes.Update("lava", 0, 1, 50);
    EXPECT_EQ(scenes.PlayedScenes().size(), 2u);
    EXPECT_EQ(scenes.TotalStars(), 3 + 2 + 1);
    EXPECT_EQ(scenes.TotalScore(), 900 + 250 + 50);
    EXPECT_EQ(scenes.Get("aqua")->highestLevelIndex, 1);
    EXPECT_FALSE(scenes.Has("sky"));
    EXPECT_EQ(Saves(), 4u);
}

// Level 1's result went missing (a commit lost before this was kept): level 2's result must
// not take its slot, and level 1's result, when it comes, must not overwrite level 2's.
TEST_F(SaveSubcontrollersTest, AResultIsStoredAtItsLevelsIndexWhenAnEarlierOneIsMissing)
{
    PlayerSceneStatDataController& scenes = PlayerSceneStatDataController::Instance();
    scenes.Update("aqua", 0, 3, 100);
    scenes.Update("aqua", 2, 1, 40);
    // The skipped level gets a slot with zeros, which adds nothing to the totals and gives way to
    // the real result later.
    EXPECT_EQ(scenes.Get("aqua")->m_stars, (std::vector<int>{3, 0, 1}));
    EXPECT_EQ(scenes.Get("aqua")->m_score, (std::vector<int>{100, 0, 40}));
    scenes.Update("aqua", 1, 2, 70);
    EXPECT_EQ(scenes.Get("aqua")->m_stars, (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(scenes.Get("aqua")->m_score, (std::vector<int>{100, 70, 40}));
    // Filling in level 1 late does not pull the highest index back from 2.
    EXPECT_EQ(scenes.Get("aqua")->highestLevelIndex, 2);
    EXPECT_EQ(scenes.TotalStars(), 6);
}

TEST_F(SaveSubcontrollersTest, SubcontrollersSeeTheRecordALoadBringsAtOnce)
{
    PlayerSaveData cloud;
    cloud.Coins = 77.0f;
    cloud.PlayedScenes.emplace_back("sky").AddData(0, 2, 10);
    // The new text is placed in the cloud behind the controller's back, and nothing changes until
    // the load below. The subcontrollers then answer from the loaded record without being created
    // anew.
    m_Host.service.SetContent(SaveJson::Write(cloud));
    PlayerSaveDataController::Instance().Load();
    Advance();
    EXPECT_FLOAT_EQ(PlayerCurrencySaveDataController::Instance().Coins(), 77.0f);
    EXPECT_EQ(PlayerSceneStatDataController::Instance().TotalStars(), 2);
}

TEST_F(SaveSubcontrollersTest, ShipOperationsLogTheTitleAndSaveOnlyWhenTheyChangeSomething)
{
    PlayerShipDataController& ships = PlayerShipDataController::Instance();
    // The entry is found by id, while log messages use the title, which is why they differ in
    // case.
    ShipSaveInfo viper{"viper", "VIPER", {1, 2, 3, 4}, 9};
    Engine::LogCapture log;

    // The ship is not owned yet, so selecting or updating it only logs a refusal.
    ships.SetActive(viper);
    EXPECT_TRUE(log.Contains("Ship not activated VIPER"));
    EXPECT_FALSE(ships.SelectedShipID().has_value());
    ships.Update(viper);
    EXPECT_TRUE(log.Contains("Ship not updated VIPER"));
    EXPECT_EQ(Saves(), 0u);

    ships.Add(viper);
    EXPECT_TRUE(log.Contains("Ship added VIPER"));
    // 9 modulo 8 is 1.
    EXPECT_EQ(ships.Get(viper)->shipMaterialIndex, 1) << "a new entry keeps the index modulo 8";
    ships.Add(viper);
    // The capture holds the messages of the whole test. Refusals put "not" after "Ship", so a
    // check for success cannot match an earlier refusal.
    EXPECT_TRUE(log.Contains("Ship not added VIPER"));
    EXPECT_EQ(Saves(), 1u);

    viper.upgrades = {5, 5, 5, 5};
    viper.colorIndex = 10;
    ships.Update(viper);
    EXPECT_EQ(ships.Get(viper)->shipMaterialIndex, 10) << "an update stores the index as given";
    EXPECT_EQ(ships.Get(viper)->upgrades, Varnel::Data::ShipStatUpgrade(5, 5, 5, 5));
    ships.SetActive(viper);
    EXPECT_EQ(ships.SelectedShipID(), "viper");
    EXPECT_TRUE(log.Contains("Ship activated VIPER"));
    EXPECT_EQ(Saves(), 3u);

    ships.Reset();
    EXPECT_TRUE(ships.OwnedShips().empty());
    // After a reset the selection is an empty string, whereas a fresh record has no value at all.
    // Code that tests for a selected ship has to handle both.
    EXPECT_EQ(ships.SelectedShipID(), "");
}

} // namespace
} // namespace VarnelTest
