/*
 * Works out the amount from the mission score just before the base class pays it.
 */
#include "game/economy/LevelCurrencyReward.h"

#include <cmath>

namespace Varnel
{

void LevelCurrencyReward::Receive()
{
    amount = 0.0f;
    if (MissionScore)
    {
        if (const std::optional<int> score = MissionScore())
        {
            amount = AmountFor(*score, scorefactor);
        }
    }
    CurrencyReward::Receive();
}

float LevelCurrencyReward::AmountFor(int score, float scorefactor)
{
    // Written as a negation so that a NaN factor also gives 0.
    if (!(scorefactor > 0.0f))
    {
        return 0.0f;
    }
    return static_cast<float>(std::floor(static_cast<double>(score) / static_cast<double>(scorefactor)));
}

} // namespace Varnel
