/*
 * Deposits a fixed amount of currency and raises OnRewardGranted with the details that listeners
 * need to present it.
 */
#include "game/economy/CurrencyReward.h"

#include "game/economy/MoneyManager.h"
#include "game/economy/PurchaseUnit.h"
#include "game/economy/RewardAnalytics.h"

namespace Varnel
{

void CurrencyReward::Receive()
{
    MoneyManager* money = MoneyManager::Instance();
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // amounts.
    if (!money || !unit || !(amount > 0.0f))
    {
        return;
    }
    // Analytics records only deposits that went through.
    if (money->Deposit(*unit, amount))
    {
        RewardAnalytics::ReportCurrency(AnalyticsContext(), unit->type, amount);
    }
    Show();
}

void CurrencyReward::Show()
{
    if (!unit || !(amount > 0.0f))
    {
        return;
    }
    RewardGrant grant;
    grant.kind = GrantKind();
    grant.reward = this;
    grant.unit = unit->type;
    grant.amount = amount;
    grant.text = AmountText(*unit, amount);
    grant.icon = rewardIcon;
    grant.shade = unit->shade;
    OnRewardGranted.Raise(grant);
}

std::string CurrencyReward::AmountText(const PurchaseUnit& unit, float amount)
{
    // 1250 gives "+ 1,250 COINS" with a COIN unit, and 1 gives "+ 1 COIN".
    return "+ " + MoneyManager::GroupThousands(amount, 0) + " " + unit.ToDisplayString() +
           (amount > 1.0f ? "S" : "");
}

} // namespace Varnel
