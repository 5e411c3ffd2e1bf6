// --now: the game's clock starts at the given local date and time, so a start on the next
// day is rewarded as one; the dates saved are the clock's.
#include <nlohmann/json.hpp>

#include "AppFixture.h"
#include "engine/core/WallClock.h"
#include "game/data/PlayerSaveDataController.h"

namespace VarnelTest
{
namespace
{

class NowOptionTest : public AppFixture
{
protected:
    // The game on the main menu for two seconds, signed in as "pilot", at that time. Each
    // run reads the save afresh, as a new process would.
    void PlayAt(const std::string& now)
    {
        Varnel::Data::PlayerSaveDataController::DestroyInstance();
        const Outcome outcome = Run({"--headless", "--frames", "120", "--player", "pilot", "--now", now});
        ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
    }
    nlohmann::json Save()
    {
        const Outcome outcome = Run({"save", "show", "--player", "pilot"});
        EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
        return nlohmann::json::parse(outcome.out, nullptr, false);
    }
};

TEST_F(NowOptionTest, StartingOnTheNextDayPaysTheNextDaysRewardOnce)
{
    const struct
    {
        const char* now;
        float coins;
        int streak;
        const char* lastPlayDate; // its local date
    } starts[] = {
        {"2026-03-10T09:30:00", 1000, 1, "2026-03-10T09:30"}, // the record is made: nothing today
        {"2026-03-11T08:00:00", 1500, 2, "2026-03-11T00:00:00"},
        {"2026-03-11T21:00", 1500, 2, "2026-03-11T00:00:00"}, // minutes are enough
        {"2026-03-12", 1500, 3, "2026-03-12T00:00:00"}, // a booster day
    };
    for (const auto& start : starts)
    {
        SCOPED_TRACE(start.now);
        PlayAt(start.now);
        const nlohmann::json save = Save();
        ASSERT_TRUE(save.is_object());
        EXPECT_FLOAT_EQ(save.at("Coins").get<float>(), start.coins);
        EXPECT_EQ(save.at("DaysOfConsecutivePlay").get<int>(), start.streak);
        EXPECT_EQ(save.at("LastPlayDate").get<std::string>().rfind(start.lastPlayDate, 0), 0u)
            << save.at("LastPlayDate");
    }
    EXPECT_EQ(Save().at("Inventory").size(), 1u) << "the third day's booster";
    const auto sinceSystem = Engine::WallClock::Now() - std::chrono::system_clock::now();
    EXPECT_LT(std::chrono::abs(sinceSystem), std::chrono::minutes(1))
        << "the system clock is back after a run";
}

TEST_F(NowOptionTest, TextThatIsNoDateExitsWithCodeTwoNamingTheOption)
{
    for (const char* text : {"tomorrow", "2026-13-01T00:00:00", "2026-03-10 09:30", ""})
    {
        SCOPED_TRACE(text);
        const Outcome outcome = Run({"--headless", "--frames", "5", "--now", text});
        EXPECT_EQ(outcome.exitCode, 2);
        EXPECT_NE(outcome.err.find("--now"), std::string::npos) << outcome.err;
        EXPECT_NE(outcome.err.find("is not a date and time"), std::string::npos) << outcome.err;
    }
}

} // namespace
} // namespace VarnelTest
