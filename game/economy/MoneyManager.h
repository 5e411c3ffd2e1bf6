#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Varnel
{

class IPurchaseable;
class PurchaseUnit;

// The scene's one entry point for affordability, spending, deposits and price texts.
// Balances live in the save record; this keeps no copy.
class MoneyManager : public Engine::Component
{
public:
    static MoneyManager* Instance() { return m_Instance; }
    static void SetInstance(MoneyManager* manager) { m_Instance = manager; }

    MoneyManager();
    MoneyManager(const MoneyManager& other);

    // The in-app store, until it exists: the localised price of a product id (none when
    // the store does not know it) and the purchase of a consumable.
    std::function<std::optional<std::string>(const std::string&)> storePrice;
    std::function<void(const std::string&)> buyConsumable;

    Engine::Event<> OnMoneyWithdrawnOrDeposited;
    Engine::Event<> OnBoosterPurchased;

    float Coins() const;
    float Gems() const;

    bool CanPlayerAfford(const PurchaseUnit& unit, float cost, bool showUIOnFail);
    bool CanPlayerAfford(const IPurchaseable& item, bool showUIOnFail);
    // True only when coins or gems were taken; real money goes to the store.
    bool Buy(const IPurchaseable& item);
    bool Buy(const PurchaseUnit& unit, float cost, bool showUIOnFail);
    bool Deposit(const PurchaseUnit& unit, float cost);
    std::string GetIAPCost(const IPurchaseable& item) const;
    void BuyBooster();

    // Awake: a second manager removes itself.
    void Awake() override;
    // OnDestroy: Instance cleared, balance subscribers dropped.
    void OnDestroy() override;

    // "1,500" with the thousands separator, no decimals; "1,234.50" with two.
    static std::string GroupThousands(double value, int decimals);

private:
    bool Withdraw(const PurchaseUnit& unit, float cost);
    void ResetBalanceEvent();

    inline static MoneyManager* m_Instance = nullptr;
};

} // namespace Varnel
