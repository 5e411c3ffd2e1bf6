/*
 * Builds and displays the card for a currency pack. Show with a pack stores it and hands over to
 * the plain Show, which takes the texts from AmountText and CharacterText and the colour from the
 * pack's currency unit. The card's own RemapReferences is defined here too.
 */
#include "game/economy/BuyCurrencyNotification.h"

#include <spdlog/fmt/fmt.h>

#include "engine/core/ReferenceMap.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/CurrencyPurchaseNotificationUI.h"
#include "game/economy/CurrencyPurchasePack.h"
#include "game/economy/MoneyManager.h"
#include "game/economy/PurchaseUnit.h"

namespace Varnel
{

namespace
{
// A pack without a currency unit gives an empty name, so callers can build their texts without a
// null check.
std::string UnitName(const CurrencyPurchasePack& pack)
{
    const PurchaseUnit* unit = pack.DesiredCurrencyUnit();
    return unit ? unit->ToDisplayString() : std::string();
}
} // namespace

void CurrencyPurchaseNotificationUI::RemapReferences(const Engine::ReferenceMap& map)
{
    map.Remap(currencyRewardIcon);
    map.Remap(currencyRewardText);
    map.Remap(message);
}

std::string BuyCurrencyNotification::AmountText(const CurrencyPurchasePack& pack)
{
    // The pack holds a whole number, so 2 is the first plural amount: 1 gives no S, 1500 gives
    // one.
    const float amount = pack.Amount();
    return "+ " + MoneyManager::GroupThousands(amount, 0) + " " + UnitName(pack) +
           (amount >= 2.0f ? "S" : "");
}

std::string BuyCurrencyNotification::CharacterText(const CurrencyPurchasePack& pack)
{
    return fmt::format("You received {0} {1}S. Now go spend it on some ships and boosters :)",
                       MoneyManager::GroupThousands(pack.Amount(), 0), UnitName(pack));
}

void BuyCurrencyNotification::Show(CurrencyPurchasePack& bought)
{
    pack = &bought;
    Show();
}

void BuyCurrencyNotification::Show()
{
    CurrencyPurchaseNotificationUI* card = InstanceAs<CurrencyPurchaseNotificationUI>();
    if (!card)
    {
        return;
    }
    // Without a pack the card is still displayed, with the texts and icon it already has.
    if (pack)
    {
        const PurchaseUnit* unit = pack->DesiredCurrencyUnit();
        // White stands in when there is no unit, and both the amount and the icon take this one
        // shade.
        const Engine::Color shade = unit ? unit->shade : Engine::Color::White();
        if (card->currencyRewardText)
        {
            card->currencyRewardText->SetText(AmountText(*pack));
            card->currencyRewardText->color = shade;
        }
        if (card->currencyRewardIcon)
        {
            // The pack's own icon, else the currency's.
            card->currencyRewardIcon->sprite =
                !pack->Icon().empty() ? pack->Icon() : (unit ? unit->icon : "");
            card->currencyRewardIcon->color = shade;
        }
        if (card->message)
        {
            card->message->SetText(CharacterText(*pack));
        }
    }
    Display(card);
}

} // namespace Varnel
