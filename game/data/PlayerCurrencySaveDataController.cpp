#include "game/data/PlayerCurrencySaveDataController.h"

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
        return amount <= Gems();
    case PurchaseUnitKind::Coins:
        return amount <= Coins();
    default:
        return true;
    }
}

bool PlayerCurrencySaveDataController::Withdraw(PurchaseUnitKind unit, float amount)
{
    if (unit == PurchaseUnitKind::Gems && amount <= Gems())
    {
        SetGems(Gems() - amount);
        OnCurrencySpent.Raise(CurrencySpent{true, "Not set", amount, "Gems", Gems(), "Currency"});
        return true;
    }
    if (unit == PurchaseUnitKind::Coins && amount <= Coins())
    {
        SetCoins(Coins() - amount);
        OnCurrencySpent.Raise(CurrencySpent{false, "Not set", amount, "Coins", Coins(), "Currency"});
        return true;
    }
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
    SaveData().Gems = 10.0f;
    SetCoins(1000.0f);
}

} // namespace Varnel::Data
