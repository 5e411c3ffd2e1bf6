/*
 * Passes a kit's purchase and installation on to its upgrade items, skipping null entries.
 */
#include "game/economy/UpgradeKit.h"

#include "game/economy/IUpgradeTarget.h"
#include "game/economy/UpgradeItem.h"

namespace Varnel
{

void UpgradeKit::CompletePurchase()
{
    for (UpgradeItem* item : items)
    {
        if (item)
        {
            item->CompletePurchase();
        }
    }
}

int UpgradeKit::ApplyUpgradeToShip(IUpgradeTarget* target) const
{
    int installed = 0;
    if (!target)
    {
        return installed;
    }
    for (const UpgradeItem* item : items)
    {
        // A refused item does not end the loop, so a cheaper one later in the list can still be
        // installed.
        if (item && item->ApplyUpgradeToShip(target))
        {
            ++installed;
        }
    }
    return installed;
}

} // namespace Varnel
