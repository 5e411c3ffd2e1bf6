/*
 * Changes the coin and gem balances in the live progress record and saves them. Withdraw checks
 * the balance, writes the new one through its setter and only then describes the spending, first
 * to analytics and then to the listeners of OnCurrencySpent. Deposits and resets tell neither.
 */
#include "game/data/PlayerCurrencySaveDataController.h"

#include "platform/analytics/Analytics.h"

namespace Varnel::Data
{

void PlayerCurrencySaveDataController::SetCoins(float value)
{
    SaveData().Coins = value;
    Save();
}

void PlayerCurrencySaveDataController::SetGems(float value)
{
    SaveData().Gems = value;
    Save();
}

bool PlayerCurrencySaveDataController::CanAfford(PurchaseUnitKind unit, float amount) const
{
    switch (unit)
    {
    case PurchaseUnitKind::Gems:
        // An amount equal to the balance is affordable.
        return amount <= Gems();
    case PurchaseUnitKind::Coins:
        return amount <= Coins();
    default:
        return true;
    }
}

namespace
{
void ReportSpent(const CurrencySpent& spent)
{
    Platform::AnalyticsEvent event;
    event.kind = "item_spent";
    event.name = spent.itemId;
    event.parameters["currency_type"] = std::string(spent.premium ? "premium" : "soft");
    event.parameters["transaction_context"] = spent.transactionContext;
    event.parameters["amount"] = static_cast<double>(spent.amount);
    event.parameters["item_id"] = spent.itemId;
    event.parameters["balance"] = static_cast<double>(spent.balance);
    event.parameters["item_type"] = spent.itemType;
    Platform::Analytics::Instance().Report(std::move(event));
}
} // namespace

bool PlayerCurrencySaveDataController::Withdraw(PurchaseUnitKind unit, float amount)
{
    if (unit == PurchaseUnitKind::Gems && amount <= Gems())
    {
        // The balance must drop before the report is built, because Gems() reads the live record:
        // 4 spent from 10 reports a balance of 6.
        SetGems(Gems() - amount);
        const CurrencySpent spent{true, "Not set", amount, "Gems", Gems(), "Currency"};
        ReportSpent(spent);
        OnCurrencySpent.Raise(spent);
        return true;
    }
    if (unit == PurchaseUnitKind::Coins && amount <= Coins())
    {
        SetCoins(Coins() - amount);
        const CurrencySpent spent{false, "Not set", amount, "Coins", Coins(), "Currency"};
        ReportSpent(spent);
        OnCurrencySpent.Raise(spent);
        return true;
    }
    // Reached when the balance is too small, and also for units other than gems and coins, which
    // CanAfford accepts. Nothing has been changed, saved or reported.
    return false;
}

bool PlayerCurrencySaveDataController::Deposit(PurchaseUnitKind unit, float amount)
{
    switch (unit)
    {
    case PurchaseUnitKind::Gems:
        SetGems(Gems() + amount);
        return true;
    case PurchaseUnitKind::Coins:
        SetCoins(Coins() + amount);
        return true;
    default:
        return false;
    }
}

void PlayerCurrencySaveDataController::Reset()
{
    // Gems are written directly so that the save inside SetCoins covers both balances at once.
    SaveData().Gems = 10.0f;
    SetCoins(1000.0f);
}

} // namespace Varnel::Data
