/*
 * Shows one ship at a time and turns button presses into purchases, selections, colour changes and
 * upgrades. The manager decides which ship that is: its OnSelectedShipChanged leads to Display,
 * which moves the stat subscription to the new ship and redraws. Refresh rebuilds the screen from
 * the current ship and the balances, and runs after stat and money events as well as from the
 * action and upgrade handlers. Those handlers read the outcome back from the ship and report it
 * through SetMessage.
 */
#include "game/ships/ChooseShipPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/ReferenceMap.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/AdvertPayment.h"
#include "game/economy/MoneyManager.h"
#include "game/economy/PurchaseUnit.h"
#include "game/economy/ShopAnalytics.h"
#include "game/ships/Ship.h"
#include "game/ships/ShipLibrary.h"
#include "game/ships/ShipManager.h"
#include "game/ships/ShipStatElementDisplay.h"

namespace Varnel
{

namespace
{
std::string UnitName(const Ship& ship)
{
    return ship.unit ? ship.unit->ToDisplayString() + "S" : std::string();
}

// Pads to two places: 7 becomes "07", 12 stays "12".
std::string TwoDigits(int value)
{
    return (value < 10 ? "0" : "") + std::to_string(value);
}
} // namespace

void ChooseShipPanel::OnEnable()
{
    ShopAnalytics::ReportStoreOpened("soft");
}

void ChooseShipPanel::Start()
{
    if (MoneyManager* money = MoneyManager::Instance())
    {
        m_MoneyToken = money->OnMoneyWithdrawnOrDeposited.Add([this] { Refresh(); });
    }
    if (manager)
    {
        m_ChangedToken = manager->OnSelectedShipChanged.Add([this](Ship* ship) { Display(ship); });
        // The event only reports later changes, so the ship already on the stand is shown
        // directly.
        Display(manager->GetHighlightedShip());
    }
}

void ChooseShipPanel::OnDestroy()
{
    // A ship lives on after the scene, so its event must not keep a handler that captures this
    // panel.
    if (m_Ship && m_StatToken)
    {
        m_Ship->OnShipStatChanged.Remove(m_StatToken);
    }
    m_Ship = nullptr;
    if (MoneyManager* money = MoneyManager::Instance(); money && m_MoneyToken)
    {
        money->OnMoneyWithdrawnOrDeposited.Remove(m_MoneyToken);
    }
    if (manager && m_ChangedToken)
    {
        manager->OnSelectedShipChanged.Remove(m_ChangedToken);
    }
}

void ChooseShipPanel::Next()
{
    if (manager)
    {
        manager->ShowNextShip();
    }
}

void ChooseShipPanel::Previous()
{
    if (manager)
    {
        manager->ShowPreviousShip();
    }
}

void ChooseShipPanel::Display(Ship* ship)
{
    // The token belongs to the old ship's event, so it has to be removed before m_Ship is
    // replaced. Zero stands for no subscription.
    if (m_Ship && m_StatToken)
    {
        m_Ship->OnShipStatChanged.Remove(m_StatToken);
        m_StatToken = 0;
    }
    m_Ship = ship;
    if (m_Ship)
    {
        m_StatToken = m_Ship->OnShipStatChanged.Add([this](Ship&) { Refresh(); });
    }
    for (ShipStatElementDisplay* row : rows)
    {
        if (row)
        {
            row->SetShip(m_Ship);
        }
    }
    // A message about the previous ship does not carry over to the next one.
    SetMessage("");
    Refresh();
}

void ChooseShipPanel::Refresh()
{
    if (MoneyManager* money = MoneyManager::Instance())
    {
        if (coins)
        {
            coins->SetText(MoneyManager::GroupThousands(money->Coins(), 0));
        }
        if (gems)
        {
            gems->SetText(MoneyManager::GroupThousands(money->Gems(), 0));
        }
    }
    // The balances above are updated even when no ship is displayed.
    if (!m_Ship)
    {
        return;
    }
    if (title)
    {
        title->SetText(m_Ship->title);
    }
    if (tier)
    {
        tier->SetText("TIER " + std::to_string(m_Ship->tier));
    }
    if (rank)
    {
        rank->SetText("RANK " + TwoDigits(m_Ship->stat.Rank()));
    }
    if (description)
    {
        description->SetText(m_Ship->description);
    }
    for (ShipStatElementDisplay* row : rows)
    {
        if (row)
        {
            row->Refresh();
        }
    }
    const bool owned = m_Ship->Owned();
    // Owning comes first, so an unowned ship never counts as selected and its buy button stays
    // enabled.
    const bool selected =
        owned && manager && manager->library && manager->library->PeekSelectedShip() == m_Ship;
    if (actionText)
    {
        if (!owned)
        {
            const bool advert = m_Ship->unit && m_Ship->unit->type == PurchaseUnit::Type::Ad;
            actionText->SetText(advert ? std::string("BUY WITH AD")
                                       : "BUY  " + m_Ship->CostDescription() + " " + UnitName(*m_Ship));
        }
        else
        {
            actionText->SetText(selected ? "SELECTED" : "SELECT");
        }
    }
    if (actionButton)
    {
        actionButton->interactable = !selected;
    }
    for (std::size_t i = 0; i < colorButtons.size(); ++i)
    {
        Engine::Button* button = colorButtons[i];
        if (!button)
        {
            continue;
        }
        // Buttons and colours are matched by position: with five buttons and three colours,
        // buttons 0 to 2 are shown and 3 and 4 are hidden.
        const bool used = i < m_Ship->colors.size();
        button->GetGameObject().SetActive(used);
        if (!used)
        {
            continue;
        }
        if (Engine::Image* swatch = button->GetGameObject().GetComponent<Engine::Image>())
        {
            swatch->color = m_Ship->colors[i].shade;
        }
        if (i < colorMarks.size() && colorMarks[i])
        {
            colorMarks[i]->SetActive(static_cast<int>(i) == m_Ship->SelectedColor());
        }
    }
}

void ChooseShipPanel::HandleOnAction()
{
    if (!m_Ship)
    {
        return;
    }
    if (m_Ship->Owned())
    {
        if (manager && manager->library && manager->library->SetSelectedShip(*m_Ship))
        {
            SetMessage(m_Ship->title + " SELECTED");
        }
        Refresh();
        return;
    }
    const bool advert = m_Ship->unit && m_Ship->unit->type == PurchaseUnit::Type::Ad;
    // Readiness is read before Purchase asks for the video, so the message tells how things stood
    // at the press.
    const bool videoReady = advert && AdvertPayment::CanPay();
    m_Ship->Purchase();
    // Purchase returns nothing, so ownership is what tells success.
    if (m_Ship->Owned())
    {
        SetMessage(m_Ship->title + " BOUGHT");
    }
    else if (advert)
    {
        // The ship comes when the video has been watched; its stat change refreshes this.
        SetMessage(videoReady ? "WATCH THE AD TO THE END" : "NO AD READY, TRY AGAIN SOON");
    }
    else
    {
        SetMessage("NOT ENOUGH " + UnitName(*m_Ship));
    }
    Refresh();
}

void ChooseShipPanel::HandleOnColor(int index)
{
    if (!m_Ship)
    {
        return;
    }
    // Raises the ship's stat event, which already runs Refresh for this panel.
    m_Ship->SetMaterialIndex(index);
    if (manager)
    {
        manager->RefreshHighlighted();
    }
    SetMessage(m_Ship->Owned() ? std::string() : "BUY THE SHIP TO KEEP THIS COLOUR");
}

void ChooseShipPanel::HandleOnUpgrade(int row)
{
    // A row number outside the array becomes null and is dropped by the test below.
    ShipStatElementDisplay* display = row >= 0 && row < static_cast<int>(rows.size()) ? rows[row] : nullptr;
    if (!display || !m_Ship)
    {
        return;
    }
    // The click is tried first and the reason is worked out only after a failure, from ownership
    // to the stat's limit; what is left is put down to money.
    if (display->HandleOnClick())
    {
        SetMessage("UPGRADED");
    }
    else if (!m_Ship->Owned())
    {
        SetMessage("BUY THE SHIP TO UPGRADE IT");
    }
    else if (!m_Ship->CanUpgrade(display->type))
    {
        SetMessage("THIS STAT IS AT ITS MAXIMUM");
    }
    else
    {
        const PurchaseUnit* steps = m_Ship->UpgradeUnit();
        SetMessage("NOT ENOUGH " + (steps ? steps->ToDisplayString() + "S" : std::string()));
    }
    Refresh();
}

void ChooseShipPanel::SetMessage(std::string text)
{
    // Kept as well as shown, so Message() works without a text element.
    m_Message = std::move(text);
    if (message)
    {
        message->SetText(m_Message);
    }
}

void ChooseShipPanel::RemapReferences(const Engine::ReferenceMap& map)
{
    map.Remap(title);
    map.Remap(tier);
    map.Remap(rank);
    map.Remap(description);
    // The loop takes a reference to each pointer, so the array entry itself is rewritten and not a
    // copy.
    for (ShipStatElementDisplay*& row : rows)
    {
        map.Remap(row);
    }
    map.Remap(actionButton);
    map.Remap(actionText);
    for (Engine::Button*& button : colorButtons)
    {
        map.Remap(button);
    }
    for (Engine::GameObject*& mark : colorMarks)
    {
        map.Remap(mark);
    }
    map.Remap(coins);
    map.Remap(gems);
    map.Remap(message);
}

} // namespace Varnel
