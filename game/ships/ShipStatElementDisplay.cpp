/*
 * Shows one stat of a ship and buys its next upgrade step. Refresh pulls everything from the ship,
 * so it must run again after the ship changes elsewhere; SetShip and HandleOnClick call it
 * themselves.
 */
#include "game/ships/ShipStatElementDisplay.h"

#include <cmath>

#include "engine/core/ReferenceMap.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/MoneyManager.h"
#include "game/economy/PurchaseUnit.h"
#include "game/ships/Ship.h"

namespace Varnel
{

void ShipStatElementDisplay::SetShip(Ship* ship)
{
    m_Ship = ship;
    Refresh();
}

void ShipStatElementDisplay::Refresh()
{
    // Without a ship, or for Missiles, which has no element, the row and the stored cost keep
    // their last values.
    const ShipStatSystem::ShipStatElement* element = m_Ship ? m_Ship->stat.GetElement(type) : nullptr;
    if (!element)
    {
        return;
    }
    if (value)
    {
        // Damage comes in halves: a whole number would hide the difference between ships.
        const float shown = element->Value();
        value->SetText(MoneyManager::GroupThousandsTrimmed(shown));
    }
    if (currentMeter)
    {
        currentMeter->fillAmount = element->Percent();
    }
    m_UpgradeCost = m_Ship->UpgradeCost(type);
    const bool open = m_Ship->CanUpgrade(type);
    if (costText)
    {
        // The price is shown even for a ship that is not owned; only the button below also depends
        // on ownership.
        costText->SetText(open ? "+ " + MoneyManager::GroupThousands(m_UpgradeCost, 0) : "MAX");
    }
    if (button)
    {
        button->interactable = open && m_Ship->Owned();
    }
}

bool ShipStatElementDisplay::HandleOnClick()
{
    const bool bought = m_Ship && m_Ship->BuyUpgrade(type);
    // Runs after a refused purchase too, bringing the row back in line with the ship.
    Refresh();
    return bought;
}

void ShipStatElementDisplay::RemapReferences(const Engine::ReferenceMap& map)
{
    map.Remap(value);
    map.Remap(currentMeter);
    map.Remap(costText);
    map.Remap(button);
}

} // namespace Varnel
