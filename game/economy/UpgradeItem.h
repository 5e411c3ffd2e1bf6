#pragma once

#include "game/economy/InventoryItem.h"
#include "game/stats/StatModType.h"
#include "game/stats/StatModifier.h"

namespace Varnel
{

class IUpgradeTarget;

// A permanent improvement of one stat, kept in the inventory until it is installed into a
// ship, which pays for it with ship energy.
class UpgradeItem : public InventoryItem
{
public:
    // Authored.
    ShipStatSystem::StatModifier upgrade;    // added to the stat
    ShipStatSystem::StatModifier energyCost; // taken from the ship's energy
    ShipStatSystem::StatModType type = ShipStatSystem::StatModType::Health;

    // One more in the inventory.
    void CompletePurchase() override;
    // Installs one owned item into an owned ship: needs one in the inventory, energy of at
    // least the cost and a stat below its maximum. The upgrade goes on first and energy pays after it, the
    // ship is saved, the item leaves the inventory. False, with nothing changed, otherwise.
    bool ApplyUpgradeToShip(IUpgradeTarget* target) const;
    // The ship has the energy and room in the stat; the inventory is not asked.
    bool Fits(const IUpgradeTarget& target) const;
};

} // namespace Varnel
