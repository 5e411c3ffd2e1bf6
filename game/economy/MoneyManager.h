#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/data/PurchaseUnitKind.h"
#include "platform/store/StoreTypes.h"

namespace Varnel
{

class IAPFailedNotification;
class InventoryLibrary;
class IPurchaseable;
class Purchaser;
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

    // Authored: the store and the packs it sells. With a purchaser, real-money prices and
    // purchases go to it (unless the two functions above are set) and paid packs are
    // granted here.
    Purchaser* m_IAPPurchaser = nullptr;
    const InventoryLibrary* m_Gems = nullptr;
    // The message of the last failed store purchase, for the failure notification.
    std::string failedPurchaseMessage;
    // Authored: shows the store's failure message.
    IAPFailedNotification* failedPurchaseNotification = nullptr;

    Engine::Event<> OnMoneyWithdrawnOrDeposited;
    Engine::Event<> OnBoosterPurchased;
    // A price the player cannot pay was asked for with showUIOnFail: the scene's interface
    // opens its buy panel for the unit. Static, so the interface hears it whichever money
    // manager asked.
    inline static Engine::Event<Data::PurchaseUnitKind> OnCannotAfford;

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
    // Start: takes over the store's grants and failures and starts the store.
    void Start() override;
    // OnDestroy: Instance cleared, balance subscribers dropped.
    void OnDestroy() override;

    // "1,500" with the thousands separator, no decimals; "1,234.50" with two.
    static std::string GroupThousands(double value, int decimals);
    // "6" for a whole number, "2.5" otherwise: stats and energy come in halves.
    static std::string GroupThousandsTrimmed(double value);

private:
    bool Withdraw(const PurchaseUnit& unit, float cost);
    void ResetBalanceEvent();
    bool HandleOnPurchaseSuccessful(const Platform::StorePurchase& purchase);
    void HandleOnPurchaseNotSuccessful(const std::string& message);

    void* m_Game = nullptr; // the root whose OnReady grants waiting purchases
    inline static MoneyManager* m_Instance = nullptr;
};

} // namespace Varnel
