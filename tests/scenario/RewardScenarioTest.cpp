// Rewards as a player meets them: coins for a won mission on the results, kept after a
// restart; the daily reward on the menu when the game starts on the next day.
#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ScreenFixture.h"
#include "engine/core/WallClock.h"
#include "engine/ui/Text.h"
#include "game/data/LocalTime.h"
#include "game/data/PlayerCurrencySaveDataController.h"
#include "game/data/PlayerProfileDataController.h"

namespace VarnelTest
{
namespace
{

using Varnel::Data::PlayerCurrencySaveDataController;

// The game starts at noon on a day of its own; the clock stands still until a test moves it.
class RewardScenarioTest : public ScreenFixture
{
protected:
    void SetUp() override
    {
        m_Now = Varnel::Data::LocalTime::FromLocal(std::chrono::sys_days(std::chrono::year(2026) / 6 / 10),
                                                   std::chrono::hours(12));
        Engine::WallClock::SetSource([this] { return m_Now; });
        ScreenFixture::SetUp();
    }
    void TearDown() override
    {
        Engine::WallClock::UseSystemClock();
        ScreenFixture::TearDown();
    }
    static std::string TextOf(const char* name)
    {
        return Named(name).GetComponent<Engine::Text>()->GetText();
    }
    static float Coins() { return PlayerCurrencySaveDataController::Instance().Coins(); }

    Engine::WallClock::TimePoint m_Now;
};

TEST_F(RewardScenarioTest, AWonMissionPaysCoinsByItsScoreShownOnTheResultsAndKeptAfterARestart)
{
    const float before = Coins();
    const Varnel::AutopilotRun::Result result = Fly(0, 0);
    ASSERT_TRUE(result.won);
    const int paid = result.score / 1000;
    ASSERT_GT(paid, 0);
    Frames(30); // the save's commit arrives
    EXPECT_FLOAT_EQ(Coins(), before + static_cast<float>(paid));
    EXPECT_TRUE(Shown("Reward Paid"));
    EXPECT_EQ(TextOf("Reward Paid"), "+ " + std::to_string(paid) + " COINS");
    ASSERT_TRUE(Shown("Message Card")) << "the reward's card";
    std::vector<std::string> cardTexts;
    for (const Engine::Text* text : Named("Message Card").GetComponentsInChildren<Engine::Text>())
    {
        cardTexts.push_back(text->GetText());
    }
    EXPECT_NE(std::find(cardTexts.begin(), cardTexts.end(), "MISSION REWARD"), cardTexts.end());
    EXPECT_NE(std::find(cardTexts.begin(), cardTexts.end(), "+ " + std::to_string(paid) + " COINS"),
              cardTexts.end());

    StartGame();
    ASSERT_TRUE(Varnel::Data::PlayerSaveDataController::Instance().Ready());
    EXPECT_FLOAT_EQ(Coins(), before + static_cast<float>(paid));
}

TEST_F(RewardScenarioTest, TheNextDaysStartPaysTheDailyRewardOnceAndTheMenuSaysSo)
{
    Step(5);
    EXPECT_EQ(TextOf("Coins Balance"), "1,000") << "nothing on the day the record was made";
    EXPECT_FALSE(Shown("Daily Reward Line"));

    m_Now += std::chrono::hours(20); // 08:00 the next day
    StartGame();
    Step(5);
    EXPECT_EQ(TextOf("Coins Balance"), "1,500");
    EXPECT_TRUE(Shown("Daily Reward Line"));
    EXPECT_EQ(TextOf("Daily Reward Line"), "DAY 2 REWARD: + 500 COINS");
    Step(60 * 9);
    EXPECT_FALSE(Shown("Daily Reward Line")) << "the line goes after a few seconds";

    StartGame();
    Step(5);
    EXPECT_EQ(TextOf("Coins Balance"), "1,500") << "once a day";
    EXPECT_FALSE(Shown("Daily Reward Line"));
    EXPECT_EQ(Varnel::Data::PlayerProfileDataController::Instance().DaysOfConsecutivePlay(), 2);
}

} // namespace
} // namespace VarnelTest
