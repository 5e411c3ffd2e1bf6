/*
 * Shows a currency pack's title, price and amount in a shop row and starts its purchase on a
 * click. Refresh redraws the row from the pack, at the start, on enabling and when the purchaser
 * reports that it is initialised.
 */
#include "game/economy/BuyCurrencyPack.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/economy/CurrencyPurchasePack.h"
#include "game/economy/MoneyManager.h"
#include "game/economy/PurchaseUnit.h"
#include "game/economy/Purchaser.h"

namespace Varnel
{

void BuyCurrencyPack::Start()
{
    if (m_Btn)
    {
        m_Btn->onClick.Add([this] { HandleOnClick(); }, this);
    }
    Purchaser::Instance().OnInitialised.Add([this] { Refresh(); }, this);
    Refresh();
}

void BuyCurrencyPack::OnDestroy()
{
    // The purchaser's event holds a lambda with this row's pointer, which must be gone before the
    // row is.
    Purchaser::Instance().OnInitialised.RemoveOwner(this);
}

void BuyCurrencyPack::OnEnable()
{
    Refresh();
}

void BuyCurrencyPack::Refresh()
{
    if (!pack)
    {
        return;
    }
    if (title)
    {
        title->SetText(pack->Title());
    }
    if (price)
    {
        price->SetText(pack->CostDescription());
    }
    if (amount)
    {
        const PurchaseUnit* unit = pack->DesiredCurrencyUnit();
        amount->SetText("+ " + MoneyManager::GroupThousands(pack->Amount(), 0) + " " +
                        (unit ? unit->ToDisplayString() : std::string()) + "S");
        // Without a unit the text keeps its authored colour.
        if (unit)
        {
            amount->color = unit->shade;
        }
    }
}

void BuyCurrencyPack::HandleOnClick()
{
    if (pack)
    {
        pack->Purchase();
    }
}

} // namespace Varnel
