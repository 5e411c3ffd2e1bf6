#pragma once

#include <string>

#include "game/data/PurchaseUnitKind.h"

namespace Varnel
{

// The item-acquired events of rewards: what was handed out and in which context ("Daily
// reward", "Level reward", "Rank-up reward", "Ship reward").
class RewardAnalytics
{
public:
    // Coins or gems paid; the balance after the deposit.
    static void ReportCurrency(const std::string& context, Data::PurchaseUnitKind unit, float amount);
    // A booster or a ship handed out: item type "Booster" or "Ship".
    static void ReportItem(const std::string& context, const std::string& itemType, const std::string& itemId,
                           const std::string& itemName);
};

} // namespace Varnel
