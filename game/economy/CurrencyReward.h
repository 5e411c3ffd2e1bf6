#pragma once

#include <string>

#include "game/economy/Rewardable.h"

namespace Varnel
{

class PurchaseUnit;

// A fixed amount of coins or gems.
class CurrencyReward : public Rewardable
{
public:
    // Authored.
    PurchaseUnit* unit = nullptr;
    float amount = 0.0f; // the amount paid by the next Receive
    std::string rewardIcon;

    // Deposits amount through the money manager and announces it; nothing without a money
    // manager, a unit or a positive amount.
    void Receive() override;
    // Nothing for an amount of 0 or less.
    void Show() override;

    // "+ 1,250 COINS": the amount with thousands separators, the unit, "S" above one.
    static std::string AmountText(const PurchaseUnit& unit, float amount);

protected:
    virtual RewardGrant::Kind GrantKind() const { return RewardGrant::Kind::Currency; }
    virtual const char* AnalyticsContext() const { return "Currency reward"; }
};

} // namespace Varnel
