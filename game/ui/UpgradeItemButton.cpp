/*
 * Presents one item for one ship and installs it on a click. The setters store the item and the
 * ship, and each change ends in ApplyEnergyRule, which needs both before it sets the button and
 * the cost line. The button is destroyed after an installation that succeeds. It keeps plain
 * pointers to the item and the ship, so both must outlive it or be replaced through the setters.
 */
#include "game/ui/UpgradeItemButton.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/ReferenceMap.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/BuyUpgradeItem.h"
#include "game/economy/MoneyManager.h"
#include "game/economy/UpgradeItem.h"
#include "game/ships/Ship.h"

namespace Varnel
{

namespace
{
const Engine::Color Affordable{0.72f, 0.78f, 0.88f};
const Engine::Color TooDear{1.0f, 0.45f, 0.4f};
} // namespace

void UpgradeItemButton::Start()
{
    if (!button)
    {
        button = GetGameObject().GetComponent<Engine::Button>();
    }
    if (button)
    {
        button->onClick.Add([this] { HandleOnClick(); }, this);
    }
    // The item and ship may have been set before Start, when the button was not yet found, so the
    // rule is applied again now.
    ApplyEnergyRule();
}

void UpgradeItemButton::SetItem(const UpgradeItem* value)
{
    m_Item = value;
    if (!m_Item)
    {
        return;
    }
    if (itemName)
    {
        itemName->SetText(m_Item->Title());
    }
    if (upgradeAmount)
    {
        upgradeAmount->SetText(BuyUpgradeItem::EffectText(*m_Item));
    }
    if (icon)
    {
        icon->sprite = m_Item->Icon();
        // The heart fills its box more than the other icons do.
        const float scale = m_Item->type == ShipStatSystem::StatModType::Health ? 0.75f : 1.0f;
        icon->GetGameObject().GetTransform().SetLocalScale(glm::vec3(scale));
    }
    ApplyEnergyRule();
}

void UpgradeItemButton::SetShip(Ship* value)
{
    m_Ship = value;
    ApplyEnergyRule();
}

void UpgradeItemButton::SetItemAndShip(const UpgradeItem* value, Ship* target)
{
    // The ship is stored first so that the rule run at the end of SetItem sees the new pair, not
    // the new item with the previous ship.
    m_Ship = target;
    SetItem(value);
}

bool UpgradeItemButton::Installable() const
{
    // The null checks must come first, as the later terms dereference both pointers.
    return m_Item && m_Ship && m_Ship->Owned() && m_Item->Fits(*m_Ship);
}

void UpgradeItemButton::ApplyEnergyRule()
{
    // With just one of the two set there is nothing to judge, so the button and the cost line keep
    // their state. This lets SetItem and SetShip be called in either order.
    if (!m_Item || !m_Ship)
    {
        return;
    }
    const bool installable = Installable();
    if (button)
    {
        button->interactable = installable;
    }
    if (lowEnergy)
    {
        lowEnergy->SetText("ENERGY COST: -" +
                           MoneyManager::GroupThousandsTrimmed(m_Item->energyCost.Value()));
        // The colour follows the energy alone, so a cost can show as affordable on a disabled
        // button, for instance when the ship is not owned.
        lowEnergy->color = m_Ship->CanAfford(m_Item->energyCost) ? Affordable : TooDear;
    }
}

void UpgradeItemButton::HandleOnClick()
{
    if (!m_Item || !m_Ship || !m_Ship->Owned())
    {
        return;
    }
    // The item has the final say: when it refuses, the button stays and can be clicked again.
    if (m_Item->ApplyUpgradeToShip(m_Ship))
    {
        Engine::GameObject::Destroy(&GetGameObject());
    }
}

void UpgradeItemButton::RemapReferences(const Engine::ReferenceMap& map)
{
    map.Remap(icon);
    map.Remap(itemName);
    map.Remap(upgradeAmount);
    map.Remap(lowEnergy);
    map.Remap(button);
}

} // namespace Varnel
