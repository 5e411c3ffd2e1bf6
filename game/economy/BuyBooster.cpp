/*
 * Keeps one booster's shop row in step with the save, the balance and the inventory. Start
 * subscribes to the events that can change what the row shows, and each of them calls Set with the
 * current booster to redraw everything. A click buys through the booster itself, and OnDestroy
 * undoes the subscriptions by owner.
 */
#include "game/economy/BuyBooster.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/data/PlayerInventoryDataController.h"
#include "game/data/PlayerSaveDataController.h"
#include "game/economy/Booster.h"
#include "game/economy/MoneyManager.h"
#include "game/economy/PurchaseUnit.h"

namespace Varnel
{

void BuyBooster::Start()
{
    if (m_Btn)
    {
        m_Btn->onClick.Add([this] { HandleOnClick(); }, this);
    }
    if (GameManager* root = GameManager::Instance())
    {
        root->OnReady.Add([this] { Set(booster); }, this);
        m_Root = root;
    }
    if (MoneyManager* money = MoneyManager::Instance())
    {
        // The lambdas capture this, so the row is passed as owner and OnDestroy can remove them
        // before the pointer dangles.
        money->OnMoneyWithdrawnOrDeposited.Add([this] { Set(booster); }, this);
        money->OnBoosterPurchased.Add([this] { Set(booster); }, this);
        m_Subscribed = money;
    }
    Set(booster);
}

void BuyBooster::OnEnable()
{
    Set(booster);
}

void BuyBooster::OnDestroy()
{
    // Only the manager that Start subscribed to is touched. m_Subscribed is compared as an address
    // and never dereferenced, so it may outlive its manager.
    if (MoneyManager* money = MoneyManager::Instance(); money && money == m_Subscribed)
    {
        money->OnMoneyWithdrawnOrDeposited.RemoveOwner(this);
        money->OnBoosterPurchased.RemoveOwner(this);
    }
    m_Subscribed = nullptr;
    if (GameManager* root = m_Root.Get())
    {
        root->OnReady.RemoveOwner(this);
    }
}

void BuyBooster::Set(Booster* value)
{
    booster = value;
    if (m_Btn)
    {
        // Set ahead of the booster check, so the button follows the save even on a row without a
        // booster.
        m_Btn->interactable = Data::PlayerSaveDataController::Instance().Ready();
    }
    if (!booster)
    {
        return;
    }
    if (boosterName)
    {
        boosterName->SetText(booster->Title());
    }
    if (cost)
    {
        const PurchaseUnit* unit = booster->Unit();
        cost->SetText(booster->CostDescription() +
                      (unit ? " " + unit->ToDisplayString() + "S" : std::string()));
    }
    if (count)
    {
        count->SetText("x" +
                       std::to_string(Data::PlayerInventoryDataController::Instance().Count(booster->Id())));
    }
}

void BuyBooster::HandleOnClick()
{
    MoneyManager* money = MoneyManager::Instance();
    if (booster && money && money->CanPlayerAfford(*booster, true))
    {
        booster->Purchase();
        Set(booster);
    }
}

} // namespace Varnel
