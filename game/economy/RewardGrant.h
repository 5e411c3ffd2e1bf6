#pragma once

#include <string>

#include "engine/core/Color.h"
#include "game/data/PurchaseUnitKind.h"

namespace Varnel
{

class Booster;
class Rewardable;
class Ship;

// What a reward paid, as its announcement shows it: the pop-ups need nothing else.
struct RewardGrant
{
    enum class Kind
    {
        Currency,      // a fixed amount
        LevelCurrency, // paid by the mission score
        Daily,         // currency or, every third day, a booster
        RankUp,        // the ship of a new rank
    };

    Kind kind = Kind::Currency;
    const Rewardable* reward = nullptr;
    Data::PurchaseUnitKind unit = Data::PurchaseUnitKind::Coins;
    float amount = 0.0f;              // currency paid; 0 on a booster day and for a rank-up
    const Booster* booster = nullptr; // the booster granted on a booster day
    const Ship* ship = nullptr;       // a rank-up's ship; may be none
    int day = 0;                      // the day of the streak (daily reward)
    int rank = 0;                     // the new rank (rank-up)
    std::string title;                // "DAY 3\nREWARD", "MERCENARY"; empty for currency rewards
    std::string text;                 // "+ 1,250 COINS", "REPAIR KIT BOOSTER", the ship's title
    std::string icon;                 // the reward's, the booster's or empty
    Engine::Color shade = Engine::Color::White();
};

} // namespace Varnel
