#include "game/economy/UpgradeItem.h"

#include "game/data/PlayerInventoryDataController.h"
#include "game/economy/IUpgradeTarget.h"

namespace Varnel
{

void UpgradeItem::CompletePurchase()
{
    Data::PlayerInventoryDataController::Instance().Add(m_ID, 1);
}

bool UpgradeItem::Fits(const IUpgradeTarget& target) const
{
    const ShipStatSystem::ShipStatElement* element = target.Stats().GetElement(type);
    // A stat at its cap would swallow the item and the energy for nothing.
    return element && !element->MaximumReached() && target.CanAfford(energyCost);
}

bool UpgradeItem::ApplyUpgradeToShip(IUpgradeTarget* target) const
{
    Data::PlayerInventoryDataController& inventory = Data::PlayerInventoryDataController::Instance();
    // A ship not owned keeps no record, so the item would be spent on nothing.
    if (!target || !target->Owned() || !Fits(*target) || !inventory.Has(m_ID, 1))
    {
        return false;
    }
    target->InstallUpgrade(upgrade, energyCost, type);
    inventory.Remove(m_ID, 1);
    target->NotifyStatChanged();
    return true;
}

} // namespace Varnel
