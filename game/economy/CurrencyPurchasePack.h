#pragma once

#include "game/economy/InventoryItem.h"

namespace Varnel
{

class BuyCurrencyNotification;

// Coins or gems sold for real money; its own unit and cost are the price.
class CurrencyPurchasePack : public InventoryItem
{
public:
    // Authored.
    PurchaseUnit* m_DesiredCurrencyUnit = nullptr;
    int m_Amount = 0;
    BuyCurrencyNotification* buyCurrencyNotification = nullptr;

    PurchaseUnit* DesiredCurrencyUnit() const { return m_DesiredCurrencyUnit; }
    float Amount() const { return static_cast<float>(m_Amount); }

    // Deposits the amount and shows its card; nothing without a money manager.
    void CompletePurchase() override { Grant(); }
    // As CompletePurchase, telling whether anything was deposited.
    bool Grant();
};

} // namespace Varnel
