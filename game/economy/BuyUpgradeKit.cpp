/*
 * Shows an upgrade kit's title, tier, contents and price in a shop row and passes a click on to
 * the kit's Purchase. The texts change only when Set is called, as the row follows no events.
 */
#include "game/economy/BuyUpgradeKit.h"

#include "engine/core/ReferenceMap.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/economy/PurchaseUnit.h"
#include "game/economy/UpgradeKit.h"

namespace Varnel
{

void BuyUpgradeKit::Start()
{
    if (m_Btn)
    {
        m_Btn->onClick.Add([this] { HandleOnClick(); }, this);
    }
    Set(kit);
}

void BuyUpgradeKit::Set(UpgradeKit* value)
{
    kit = value;
    if (!kit)
    {
        return;
    }
    if (kitName)
    {
        kitName->SetText(kit->Title());
    }
    if (tierText)
    {
        tierText->SetText("TIER " + std::to_string(kit->tier));
    }
    if (contents)
    {
        contents->SetText(kit->Description());
    }
    if (cost)
    {
        const PurchaseUnit* unit = kit->Unit();
        // The plural S belongs to the unit name, so a kit without a unit shows the bare cost.
        cost->SetText(kit->CostDescription() + (unit ? " " + unit->ToDisplayString() + "S" : std::string()));
    }
}

void BuyUpgradeKit::HandleOnClick()
{
    if (kit)
    {
        kit->Purchase();
    }
}

// The kit pointer is not remapped, so the row goes on pointing at the same kit.
void BuyUpgradeKit::RemapReferences(const Engine::ReferenceMap& map)
{
    map.Remap(cost);
    map.Remap(kitName);
    map.Remap(tierText);
    map.Remap(contents);
    map.Remap(m_Btn);
}

} // namespace Varnel
