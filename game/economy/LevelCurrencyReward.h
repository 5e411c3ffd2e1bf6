#pragma once

#include <functional>
#include <optional>

#include "game/economy/CurrencyReward.h"

namespace Varnel
{

// Coins or gems by the score of the mission just won: one unit per scorefactor points,
// rounded down, so a score below one scorefactor pays nothing.
class LevelCurrencyReward : public CurrencyReward
{
public:
    // Authored: score points per unit of currency.
    float scorefactor = 1000.0f;

    // The running mission's score; none outside a mission. Registered by the mission run.
    inline static std::function<std::optional<int>()> MissionScore;

    // amount from the mission score (0 without a mission), then as a currency reward.
    void Receive() override;

    // floor(score / scorefactor); 0 for a factor that is not positive.
    static float AmountFor(int score, float scorefactor);

protected:
    RewardGrant::Kind GrantKind() const override { return RewardGrant::Kind::LevelCurrency; }
    const char* AnalyticsContext() const override { return "Level reward"; }
};

} // namespace Varnel
