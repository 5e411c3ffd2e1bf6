#pragma once

#include <string>
#include <vector>

#include "game/core/IDailyReward.h"
#include "game/economy/Rewardable.h"

namespace Varnel
{

class Booster;
class PurchaseUnit;

// The reward for consecutive days of play, offered whenever the save is ready: the first
// offer of a local day pays, every later one that day does nothing. Currency grows with the
// streak up to a cap; every third day of the streak is a random booster of the pool.
class DailyReward : public Rewardable, public IDailyReward
{
public:
    static constexpr float MaximumAmount = 2000.0f;

    // Authored.
    PurchaseUnit* unit = nullptr; // of the currency days
    std::string rewardIcon;
    float amountMultiplier = 250.0f; // currency per day of the streak
    std::vector<Booster*> boosters;  // the pool of the booster days

    // Of the last Receive on a new day: the day's currency (set on booster days too) and
    // the booster drawn (granted only on booster days).
    float amount = 0.0f;
    Booster* rewardBooster = nullptr;

    // Pays today's reward once per local day, then marks today as rewarded (also when
    // nothing could be paid). Nothing before the save has been read.
    void Receive() override;
    // Announces the day: its booster on a booster day, else its currency.
    void Show() override;

    // The streak day of the last Receive that paid; 0 before one.
    int Day() const { return m_Day; }

    // The day's currency for a streak of that many days: days x multiplier, at least one
    // multiplier, at most MaximumAmount.
    float AmountForDay(int days) const;
    static bool IsBoosterDay(int days) { return days > 0 && days % 3 == 0; }

private:
    // The streak after today's first play: one more after yesterday, unchanged after one
    // missed day, 1 after two missed days or more.
    static int UpdateStreak();

    int m_Day = 0; // the streak of the last Receive that paid
};

} // namespace Varnel
