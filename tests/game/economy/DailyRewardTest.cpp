/*
 * Drives the daily reward through a calendar set by hand and checks what it pays, how the streak
 * moves and what it announces. The reward reads the last play date and the streak from the
 * player's profile, pays through the money manager or the inventory, and marks the day so that a
 * second offer pays nothing. The fixture supplies a save record, a money manager and two boosters,
 * and collects the announced grants. The clock has to be set before the record is made, since the
 * streak is judged against the record's date.
 */
#include <array>
#include <chrono>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "../levels/LevelCatalogueFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/WallClock.h"
#include "game/data/LocalTime.h"
#include "game/data/PlayerCurrencySaveDataController.h"
#include "game/data/PlayerInventoryDataController.h"
#include "game/data/PlayerProfileDataController.h"
#include "game/economy/DailyReward.h"
#include "game/economy/FreeReviveBooster.h"
#include "game/economy/MoneyManager.h"
#include "game/economy/PurchaseUnit.h"
#include "platform/analytics/Analytics.h"

namespace VarnelTest
{
namespace
{

using namespace std::chrono;
using Varnel::DailyReward;
using Varnel::RewardGrant;
using Varnel::Data::PlayerCurrencySaveDataController;
using Varnel::Data::PlayerInventoryDataController;
using Varnel::Data::PlayerProfileDataController;

// A local date and time of January 2026.
Engine::WallClock::TimePoint Jan(unsigned day, int hour, int minute = 0)
{
    return Varnel::Data::LocalTime::FromLocal(sys_days(2026y / std::chrono::January / day),
                                              hours(hour) + minutes(minute));
}

// A player whose save record was made on 1 January at 10:00 and read; the scene's money
// manager; the daily reward of the shipped schedule (250 coins a day) with two boosters.
class DailyRewardTest : public LevelCatalogueFixture
{
protected:
    void SetUp() override
    {
        // Comes before the base fixture's set-up, which makes the record. With the system's date
        // in it, the January dates below would be out of order.
        m_Now = Jan(1, 10);
        Engine::WallClock::SetSource([this] { return m_Now; });
        LevelCatalogueFixture::SetUp();
        m_Coins.type = Varnel::PurchaseUnit::Type::Coins;
        const char* const titles[] = {"REPAIR KIT", "SHIELD"};
        const char* const ids[] = {"repair", "shield"};
        for (std::size_t i = 0; i < m_Boosters.size(); ++i)
        {
            m_Boosters[i].m_ID = ids[i];
            m_Boosters[i].m_Title = titles[i];
            m_Boosters[i].m_Icon = ids[i];
            m_Boosters[i].m_Unit = &m_Coins;
        }
        // The reward keeps plain pointers to the unit and the boosters. They are members of the
        // fixture, so they live as long as it does.
        m_Daily.unit = &m_Coins;
        m_Daily.rewardIcon = "coin";
        m_Daily.boosters = {&m_Boosters[0], &m_Boosters[1]};
        m_Money = &Engine::GameObject::Create("Money")->AddComponent<Varnel::MoneyManager>();
        // The event is shared by all rewards and outlasts the fixture, so the handler is
        // registered under this owner and TearDown removes it. Left in place, it would write into
        // a destroyed list.
        Varnel::Rewardable::OnRewardGranted.Add(
            [this](const RewardGrant& grant) { m_Grants.push_back(grant); }, this);
        // Drops what the set-up may have recorded, so that a test can count its own events from
        // zero.
        Platform::Analytics::Instance().ClearRecorded();
        Frame();
    }
    void TearDown() override
    {
        Varnel::Rewardable::OnRewardGranted.RemoveOwner(this);
        // The clock's source captures this fixture and must not stay in use after it.
        Engine::WallClock::UseSystemClock();
        LevelCatalogueFixture::TearDown();
    }

    // Rewarded on `day` (at its midnight, as the reward marks it) with that streak; now is the
    // next day at 09:00.
    void RewardedTheDayBefore(unsigned day, int streak)
    {
        PlayerProfileDataController::Instance().SetLastPlayDate(Jan(day, 0));
        PlayerProfileDataController::Instance().SetDaysOfConsecutivePlay(streak);
        m_Now = Jan(day + 1, 9);
    }

    static float Coins() { return PlayerCurrencySaveDataController::Instance().Coins(); }
    static int Streak() { return PlayerProfileDataController::Instance().DaysOfConsecutivePlay(); }
    // Counts both kinds together, so the tests do not depend on which booster is handed out.
    static int BoostersOwned()
    {
        return PlayerInventoryDataController::Instance().Count("repair") +
               PlayerInventoryDataController::Instance().Count("shield");
    }

    Engine::WallClock::TimePoint m_Now;
    Varnel::PurchaseUnit m_Coins;
    std::array<Varnel::FreeReviveBooster, 2> m_Boosters;
    DailyReward m_Daily;
    Varnel::MoneyManager* m_Money = nullptr;
    std::vector<RewardGrant> m_Grants;
};

TEST_F(DailyRewardTest, TheStreakOverASequenceOfStartsPaysOncePerDayUpToTheCapWithABoosterEveryThirdDay)
{
    struct Start
    {
        Engine::WallClock::TimePoint when;
        const char* what;
        int streak;
        float coinsPaid;
        bool booster;
    };
    // The starts share one record, so each row builds on the one before and their order matters. A
    // currency day pays 250 times the streak, with the factor capped at 8: day 5 gives 1250, day
    // 10 gives 2000. Each third day of the streak gives a booster instead of coins.
    const Start starts[] = {
        {Jan(1, 22), "the day the record was made", 1, 0, false},
        {Jan(2, 8), "the next day", 2, 500, false},
        {Jan(2, 23, 59), "the same day again", 2, 0, false},
        {Jan(3, 0, 1), "just after midnight", 3, 0, true},
        {Jan(4, 9), "day four", 4, 1000, false},
        {Jan(6, 9), "one day missed keeps the streak", 4, 1000, false},
        {Jan(7, 9), "day five", 5, 1250, false},
        {Jan(8, 9), "day six", 6, 0, true},
        {Jan(9, 9), "day seven", 7, 1750, false},
        {Jan(10, 9), "day eight reaches the cap", 8, 2000, false},
        {Jan(11, 9), "day nine", 9, 0, true},
        {Jan(12, 9), "day ten stays at the cap", 10, 2000, false},
        {Jan(13, 9), "day eleven", 11, 2000, false},
        {Jan(14, 9), "day twelve", 12, 0, true},
        {Jan(18, 9), "three days missed start again", 1, 250, false},
        {Jan(19, 9), "and go on", 2, 500, false},
        {Jan(22, 9), "two days missed start again", 1, 250, false},
    };
    // A missed day is judged from the midnight mark. From 4 to 6 January that is 48 hours, so the
    // streak stays at 4 and pays 1000 again; from 19 to 22 January it is 72 hours, and the streak
    // starts again at 1.
    for (const Start& start : starts)
    {
        SCOPED_TRACE(start.what);
        m_Now = start.when;
        const float coins = Coins();
        const int boosters = BoostersOwned();
        m_Grants.clear();
        m_Daily.Receive();
        m_Daily.Receive(); // a second offer of the same day pays nothing
        EXPECT_EQ(Streak(), start.streak);
        // The difference spans both offers, so a second payment would show up here as double the
        // amount.
        EXPECT_FLOAT_EQ(Coins() - coins, start.coinsPaid);
        EXPECT_EQ(BoostersOwned() - boosters, start.booster ? 1 : 0);
        const bool paid = start.coinsPaid > 0 || start.booster;
        ASSERT_EQ(m_Grants.size(), paid ? 1u : 0u);
        EXPECT_TRUE(PlayerProfileDataController::Instance().HasPlayedToday());
        // A start that pays nothing leaves the date alone. On the first row it is still the
        // record's own, so the midnight check below would not apply.
        if (!paid)
        {
            continue;
        }
        EXPECT_EQ(PlayerProfileDataController::Instance().LastPlayDate(),
                  Varnel::Data::LocalTime::Midnight(start.when))
            << "a paid day is marked at its midnight";
        const RewardGrant& grant = m_Grants.front();
        EXPECT_EQ(grant.kind, RewardGrant::Kind::Daily);
        EXPECT_EQ(grant.day, start.streak);
        EXPECT_EQ(grant.title, "DAY " + std::to_string(start.streak) + "\nREWARD");
        if (start.booster)
        {
            ASSERT_NE(grant.booster, nullptr);
            EXPECT_EQ(grant.text, grant.booster->Title() + " BOOSTER");
            // A booster grant carries no amount, so a listener must look at the booster to tell
            // what was given.
            EXPECT_FLOAT_EQ(grant.amount, 0.0f);
        }
        else
        {
            EXPECT_EQ(grant.booster, nullptr);
            EXPECT_EQ(grant.text, "+ " + Varnel::MoneyManager::GroupThousands(start.coinsPaid, 0) + " COINS");
            EXPECT_FLOAT_EQ(grant.amount, start.coinsPaid);
        }
    }
}

TEST_F(DailyRewardTest, ABoosterDayRaisesTheBoosterPriceAndReportsTheBoosterAcquired)
{
    // A streak of 2 yesterday makes today day 3, the first booster day.
    RewardedTheDayBefore(1, 2);
    const int step = PlayerInventoryDataController::Instance().BoosterPurchaseMultiplier();
    m_Daily.Receive();
    // A booster given for free counts like a bought one in the price step.
    EXPECT_EQ(PlayerInventoryDataController::Instance().BoosterPurchaseMultiplier(), step + 1);
    ASSERT_NE(m_Daily.rewardBooster, nullptr);
    const auto& recorded = Platform::Analytics::Instance().Recorded();
    ASSERT_EQ(recorded.size(), 1u);
    EXPECT_EQ(recorded[0].kind, "item_acquired");
    EXPECT_EQ(recorded[0].name, m_Daily.rewardBooster->Id());
    EXPECT_EQ(std::get<std::string>(recorded[0].parameters.at("transaction_context")), "Daily reward");
    EXPECT_EQ(std::get<std::string>(recorded[0].parameters.at("item_type")), "Booster");
}

// With no booster to hand out, a third day falls back to coins by the same rule as the others: day
// 3 pays 3 x 250 = 750 and day 6 pays 1500.
TEST_F(DailyRewardTest, WithoutBoostersEveryDayStillPaysItsCurrencyAndIsMarked)
{
    m_Daily.boosters.clear();
    // The streak given is that of the day before. A value of 1 therefore tests day 2, which pays
    // 500.
    const struct
    {
        unsigned day;
        int streak;
        float coinsPaid;
    } cases[] = {
        {1, 1, 500},   // a currency day
        {2, 2, 750},   // a booster day with no booster to give
        {10, 5, 1500}, // another booster day
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.day);
        RewardedTheDayBefore(c.day, c.streak);
        const float coins = Coins();
        m_Grants.clear();
        EXPECT_NO_THROW(m_Daily.Receive());
        EXPECT_FLOAT_EQ(Coins() - coins, c.coinsPaid);
        EXPECT_EQ(BoostersOwned(), 0);
        EXPECT_TRUE(PlayerProfileDataController::Instance().HasPlayedToday());
        ASSERT_EQ(m_Grants.size(), 1u);
        EXPECT_EQ(m_Grants[0].booster, nullptr);
        EXPECT_FLOAT_EQ(m_Grants[0].amount, c.coinsPaid);
    }
}

TEST_F(DailyRewardTest, WithoutAMoneyManagerTheDayIsLostButMarked)
{
    // The frame lets the destruction take effect. The assertion makes sure that no manager is
    // left, as the rest would prove nothing otherwise.
    Engine::GameObject::Destroy(&m_Money->GetGameObject());
    Frame();
    ASSERT_EQ(Varnel::MoneyManager::Instance(), nullptr);
    for (const int streak : {1, 2}) // the next day pays currency, then a booster
    {
        RewardedTheDayBefore(static_cast<unsigned>(streak), streak);
        m_Daily.Receive();
        // Still the starting balance: the coins are not paid, and no grant is announced for them.
        EXPECT_FLOAT_EQ(Coins(), 1000.0f);
        EXPECT_EQ(BoostersOwned(), 0);
        EXPECT_TRUE(m_Grants.empty());
        // The day counts as played and the streak moves on, so the lost reward cannot be fetched
        // later the same day, even if a manager appears.
        EXPECT_TRUE(PlayerProfileDataController::Instance().HasPlayedToday());
        EXPECT_EQ(Streak(), streak + 1);
    }
}

} // namespace
} // namespace VarnelTest
