#pragma once

#include <string>

#include "game/core/Notification.h"

namespace Varnel
{

class CurrencyPurchasePack;

// Announces a currency pack that was paid for (or earned): how much of what arrived.
class BuyCurrencyNotification : public Notification
{
public:
    CurrencyPurchasePack* pack = nullptr;

    void Show(CurrencyPurchasePack& bought);
    void Show() override;

    // "+ 1,500 COINS" ("+ 1 COIN" for a single one).
    static std::string AmountText(const CurrencyPurchasePack& pack);
    static std::string CharacterText(const CurrencyPurchasePack& pack);
};

} // namespace Varnel
