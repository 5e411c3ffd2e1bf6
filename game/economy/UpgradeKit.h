#pragma once

#include <vector>

#include "game/economy/InventoryItem.h"

namespace Varnel
{

class IUpgradeTarget;
class UpgradeItem;

// A bundle of upgrade items sold as one: buying it puts one of each into the inventory.
class UpgradeKit : public InventoryItem
{
public:
    // Authored.
    std::vector<UpgradeItem*> items; // may name an item twice
    int tier = 1;

    void CompletePurchase() override;
    // Installs the kit's items in order, each tested and paid on its own, so a ship short of
    // energy takes only the first few. The number installed.
    int ApplyUpgradeToShip(IUpgradeTarget* target) const;
};

} // namespace Varnel
