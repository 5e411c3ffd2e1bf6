/*
 * Shows an upgrade item in a shop row and buys it on a click. Set stores the item and redraws the
 * row, and it runs again on enabling, on every balance event and after a click. The effect line
 * joins the stat the item raises to its energy cost.
 */
#include "game/economy/BuyUpgradeItem.h"

#include <cmath>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/PlayerInventoryDataController.h"
#include "game/economy/MoneyManager.h"
#include "game/economy/PurchaseUnit.h"
#include "game/economy/UpgradeItem.h"

namespace Varnel
{

namespace
{
// A stat type without a case here gives an empty string, so the effect then reads as a bare
// number.
const char* StatName(ShipStatSystem::StatModType type)
{
    switch (type)
    {
    case ShipStatSystem::StatModType::Energy:
        return "ENERGY";
    case ShipStatSystem::StatModType::Damage:
        return "DAMAGE";
    case ShipStatSystem::StatModType::Health:
        return "HEALTH";
    case ShipStatSystem::StatModType::Shield:
        return "SHIELD";
    default:
        return "";
    }
}
} // namespace

std::string BuyUpgradeItem::EffectText(const UpgradeItem& item)
{
    // A value of 15 on Health becomes "+ 15 HEALTH".
    return "+ " + MoneyManager::GroupThousandsTrimmed(item.upgrade.Value()) + " " + StatName(item.type);
}

void BuyUpgradeItem::Start()
{
    if (m_Btn)
    {
        m_Btn->onClick.Add([this] { HandleOnClick(); }, this);
    }
    if (MoneyManager* money = MoneyManager::Instance())
    {
        // The lambda reads the item field when the event comes, so a row given another item
        // through Set needs no new subscription.
        money->OnMoneyWithdrawnOrDeposited.Add([this] { Set(item); }, this);
        m_Subscribed = money;
    }
    Set(item);
}

void BuyUpgradeItem::OnEnable()
{
    Set(item);
}

void BuyUpgradeItem::OnDestroy()
{
    // A manager other than the one subscribed to in Start has no handler of this row and is left
    // alone.
    if (MoneyManager* money = MoneyManager::Instance(); money && money == m_Subscribed)
    {
        money->OnMoneyWithdrawnOrDeposited.RemoveOwner(this);
    }
    m_Subscribed = nullptr;
}

void BuyUpgradeItem::Set(UpgradeItem* value)
{
    item = value;
    if (!item)
    {
        // A null item leaves the previous texts standing; they are not cleared.
        return;
    }
    if (itemName)
    {
        itemName->SetText(item->Title());
    }
    if (effect)
    {
        effect->SetText(EffectText(*item) + "   ENERGY -" +
                        MoneyManager::GroupThousandsTrimmed(item->energyCost.Value()));
    }
    if (cost)
    {
        const PurchaseUnit* unit = item->Unit();
        cost->SetText(item->CostDescription() + (unit ? " " + unit->ToDisplayString() + "S" : std::string()));
    }
    if (count)
    {
        count->SetText("x" +
                       std::to_string(Data::PlayerInventoryDataController::Instance().Count(item->Id())));
    }
}

void BuyUpgradeItem::HandleOnClick()
{
    if (!item)
    {
        return;
    }
    item->Purchase();
    // Redraws at once, so the owned count is read again after the purchase call whether or not a
    // balance event came.
    Set(item);
}

} // namespace Varnel
