/*
 * Lists the owned upgrade items as one button per copy, for the ship highlighted in the ship
 * manager. Display is the single rebuild: it clears the old buttons, refreshes the energy line and
 * makes new ones. It runs when the game becomes ready, the ship changes, the ship's stats change
 * or the panel is enabled again. Hiding the panel removes the buttons, and while hidden it builds
 * none.
 */
#include "game/ui/UpgradeItemInventoryDisplay.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/data/PlayerInventoryDataController.h"
#include "game/data/PlayerSaveDataController.h"
#include "game/economy/InventoryLibrary.h"
#include "game/economy/MoneyManager.h"
#include "game/ships/Ship.h"
#include "game/ships/ShipManager.h"
#include "game/ui/UpgradeItemButton.h"

namespace Varnel
{

namespace
{
bool SaveReady()
{
    return Data::PlayerSaveDataController::Instance().Ready();
}
} // namespace

void UpgradeItemInventoryDisplay::Start()
{
    m_Started = true;
    if (GameManager* game = GameManager::Instance())
    {
        // The ship may be set before the save has loaded; that first Display then lists nothing,
        // and this event fills the list later.
        game->OnReady.Add([this] { Display(); }, this);
    }
    if (manager)
    {
        manager->OnSelectedShipChanged.Add([this](Ship* ship) { SetShip(ship); }, this);
        // The event reports later changes only, so the ship already highlighted is fetched here;
        // this also draws the list for the first time.
        SetShip(manager->GetHighlightedShip());
    }
}

void UpgradeItemInventoryDisplay::OnEnable()
{
    // The first enabling can come before Start, which does its own first display; this one serves
    // later reopenings.
    if (m_Started && m_Ship)
    {
        Display();
    }
}

void UpgradeItemInventoryDisplay::OnDisable()
{
    Clear();
}

void UpgradeItemInventoryDisplay::OnDestroy()
{
    // The ship can outlive this panel, and its event would then call into a destroyed object.
    if (m_Ship && m_StatToken)
    {
        m_Ship->OnShipStatChanged.Remove(m_StatToken);
    }
    m_Ship = nullptr;
    if (manager)
    {
        manager->OnSelectedShipChanged.RemoveOwner(this);
    }
    if (GameManager* game = GameManager::Instance())
    {
        game->OnReady.RemoveOwner(this);
    }
}

void UpgradeItemInventoryDisplay::SetShip(Ship* value)
{
    // The old ship must be released before m_Ship is overwritten, as the token belongs to that
    // ship's event. A zero token means nothing is subscribed.
    if (m_Ship && m_StatToken)
    {
        m_Ship->OnShipStatChanged.Remove(m_StatToken);
        m_StatToken = 0;
    }
    m_Ship = value;
    if (m_Ship)
    {
        // An installation changes the energy every other button is judged by.
        m_StatToken = m_Ship->OnShipStatChanged.Add([this](Ship&) { Display(); });
    }
    // Also runs for a null ship, which empties the list.
    Display();
}

void UpgradeItemInventoryDisplay::Clear()
{
    // This can run inside a button's own click, when the installation changes the ship's stats, so
    // the buttons must outlive the call.
    for (UpgradeItemButton* button : m_Instances)
    {
        // Out of the list's layout now, gone at the end of the frame.
        button->GetGameObject().SetActive(false);
        Engine::GameObject::Destroy(&button->GetGameObject());
    }
    m_Instances.clear();
}

void UpgradeItemInventoryDisplay::Display()
{
    // Cleared before the checks below, so that buttons for the previous ship do not stay when
    // nothing new can be listed.
    Clear();
    if (energy && m_Ship)
    {
        const ShipStatSystem::ShipStatElement& element = m_Ship->stat.Energy();
        energy->SetText("ENERGY " + MoneyManager::GroupThousandsTrimmed(element.Value()) + " / " +
                        MoneyManager::GroupThousandsTrimmed(element.MaxValue()));
    }
    // The energy line above needs neither the library nor the save, so it is refreshed even when
    // the list cannot be built. The activity check stops events from filling a hidden panel.
    if (!library || !makeEntry || !container || !m_Ship || !SaveReady() ||
        !GetGameObject().ActiveInHierarchy())
    {
        return;
    }
    Data::PlayerInventoryDataController& inventory = Data::PlayerInventoryDataController::Instance();
    for (const auto& item : library->upgrades)
    {
        const int owned = inventory.Count(item->Id());
        // Copies are not stacked: owning 3 of an item gives three buttons, and owning 0 gives
        // none, so each button stands for one installation.
        for (int i = 0; i < owned; ++i)
        {
            if (UpgradeItemButton* button = makeEntry(*container))
            {
                button->SetItemAndShip(item.get(), m_Ship);
                // Kept so that Clear can remove them; a null from makeEntry is skipped, which lets
                // Clear dereference each entry unchecked.
                m_Instances.push_back(button);
            }
        }
    }
    if (empty)
    {
        empty->GetGameObject().SetActive(m_Instances.empty());
    }
    if (notOwned)
    {
        // Its items are listed all the same, for the player to see what buying it would allow.
        notOwned->GetGameObject().SetActive(!m_Instances.empty() && !m_Ship->Owned());
    }
}

} // namespace Varnel
