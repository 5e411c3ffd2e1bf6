#pragma once

#include <string>

#include "engine/core/Event.h"
#include "game/data/PlayerSaveDataSubcontrollerBase.h"
#include "game/data/PurchaseUnitKind.h"

namespace Varnel::Data
{

// What a spending of coins or gems reports to analytics (the standard item-spent event).
struct CurrencySpent
{
    bool premium = false; // gems; coins are the soft currency
    std::string transactionContext = "Not set";
    float amount = 0.0f;
    std::string itemId;   // "Gems" or "Coins"
    float balance = 0.0f; // after the spending
    std::string itemType = "Currency";
};

// The balances and the rules of spending them. Only coins and gems are held here: other
// units are always affordable and can be neither withdrawn nor deposited.
class PlayerCurrencySaveDataController
    : public PlayerSaveDataSubcontrollerBase<PlayerCurrencySaveDataController>
{
public:
    float Coins() const { return SaveData().Coins; }
    float Gems() const { return SaveData().Gems; }
    void SetCoins(float value); // saves
    void SetGems(float value);  // saves

    bool CanAfford(PurchaseUnitKind unit, float amount) const;
    // Succeeds exactly when CanAfford does; spending the whole balance leaves 0.
    bool Withdraw(PurchaseUnitKind unit, float amount);
    // No check of the sign of amount; false for units other than coins and gems.
    bool Deposit(PurchaseUnitKind unit, float amount);

    void Reset() override;

    // Raised after every successful withdrawal, for the analytics service.
    Engine::Event<const CurrencySpent&> OnCurrencySpent;

private:
    friend class PlayerSaveDataSubcontrollerBase<PlayerCurrencySaveDataController>;
    PlayerCurrencySaveDataController() = default;
};

} // namespace Varnel::Data
