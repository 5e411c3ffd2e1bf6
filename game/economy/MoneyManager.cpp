/*
 * Checks prices against the saved balances, takes and pays in coins and gems, and passes
 * real-money purchases to the store. One instance is active at a time: Awake claims the place,
 * Start connects it to the purchaser and to the game's ready event, and OnDestroy undoes both. A
 * paid pack comes back through the grant handler, whose result tells the purchaser whether to
 * confirm it. Spending and deposits are refused until the save has been read, and balance changes
 * raise one shared event.
 */
#include "game/economy/MoneyManager.h"

#include <cmath>

#include <spdlog/fmt/fmt.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/GameManager.h"
#include "game/data/PlayerCurrencySaveDataController.h"
#include "game/data/PlayerInventoryDataController.h"
#include "game/data/PlayerSaveDataController.h"
#include "game/economy/CurrencyPurchasePack.h"
#include "game/economy/IAPFailedNotification.h"
#include "game/economy/IPurchaseable.h"
#include "game/economy/InventoryLibrary.h"
#include "game/economy/PurchaseUnit.h"
#include "game/economy/Purchaser.h"
#include "platform/analytics/Analytics.h"

namespace Varnel
{

namespace
{
Data::PlayerCurrencySaveDataController& Currency()
{
    return Data::PlayerCurrencySaveDataController::Instance();
}

// The units held as a balance in the save record; only these can be withdrawn by Buy.
bool IsSpendable(PurchaseUnit::Type type)
{
    return type == PurchaseUnit::Type::Coins || type == PurchaseUnit::Type::Gems;
}
} // namespace

MoneyManager::MoneyManager()
{
    ResetBalanceEvent();
}

// Copies the store links and functions but not the event subscribers, the last failure message or
// m_Game, which belong to the registrations of the original.
MoneyManager::MoneyManager(const MoneyManager& other)
    : Engine::Component(other), storePrice(other.storePrice), buyConsumable(other.buyConsumable),
      m_IAPPurchaser(other.m_IAPPurchaser), m_Gems(other.m_Gems),
      failedPurchaseNotification(other.failedPurchaseNotification)
{
    ResetBalanceEvent();
}

void MoneyManager::Awake()
{
    // The first manager keeps its place; a later one destroys its whole game object and returns
    // before it can overwrite m_Instance.
    if (m_Instance && m_Instance != this)
    {
        Engine::GameObject::Destroy(&GetGameObject());
        return;
    }
    m_Instance = this;
}

void MoneyManager::Start()
{
    // A manager that lost in Awake must not take the grant handler away from the active one.
    if (!m_IAPPurchaser || m_Instance != this)
    {
        return;
    }
    // The last argument marks this manager as the owner, which lets OnDestroy remove the handler
    // before its captured pointer goes stale.
    m_IAPPurchaser->OnPurchaseNotSuccessful.Add([this](const std::string&, const std::string& message)
                                                { HandleOnPurchaseNotSuccessful(message); },
                                                this);
    // Setting the handler also sweeps the unconfirmed purchases at once, if the store is already
    // initialised.
    m_IAPPurchaser->SetGrantHandler(this, [this](const Platform::StorePurchase& purchase)
                                    { return HandleOnPurchaseSuccessful(purchase); });
    // Paid purchases wait for the save: a grant before it is read would be overwritten.
    if (GameManager* game = GameManager::Instance())
    {
        Purchaser* purchaser = m_IAPPurchaser;
        game->OnReady.Add([purchaser] { purchaser->GrantUnconfirmed(); }, this);
        m_Game = game;
    }
    // Comes last so that the failure and grant handlers are in place before the store can report
    // anything.
    m_IAPPurchaser->SceneStart();
}

bool MoneyManager::HandleOnPurchaseSuccessful(const Platform::StorePurchase& purchase)
{
    CurrencyPurchasePack* pack = m_Gems ? m_Gems->FindPack(purchase.productId) : nullptr;
    // False keeps the purchase unconfirmed, so an unknown product id or a pack that granted
    // nothing can be tried again later.
    if (!pack || !pack->Grant())
    {
        return false;
    }
    Platform::AnalyticsEvent transaction;
    transaction.kind = "transaction";
    transaction.name = pack->Id();
    transaction.parameters["transaction_context"] = purchase.receipt;
    transaction.parameters["price"] = static_cast<double>(pack->Cost());
    transaction.parameters["item_id"] = pack->Id();
    transaction.parameters["item_type"] = pack->Title();
    transaction.parameters["transaction_id"] = purchase.transactionId;
    Platform::Analytics::Instance().Report(std::move(transaction));
    return true;
}

void MoneyManager::HandleOnPurchaseNotSuccessful(const std::string& message)
{
    failedPurchaseMessage = message;
    if (failedPurchaseNotification)
    {
        failedPurchaseNotification->Show(message);
        failedPurchaseNotification->Show();
    }
}

void MoneyManager::OnDestroy()
{
    // A duplicate being destroyed must leave the active manager's registrations and Instance
    // alone.
    if (m_Instance != this)
    {
        return;
    }
    if (m_IAPPurchaser)
    {
        m_IAPPurchaser->ClearGrantHandler(this);
        m_IAPPurchaser->OnPurchaseNotSuccessful.RemoveOwner(this);
    }
    // m_Game is only compared, never dereferenced, so it may outlive the game manager it points
    // to. The handler is removed only from the same root it was added to.
    if (GameManager* game = GameManager::Instance(); game && game == m_Game)
    {
        game->OnReady.RemoveOwner(this);
    }
    m_Game = nullptr;
    m_Instance = nullptr;
    ResetBalanceEvent();
}

float MoneyManager::Coins() const
{
    return Currency().Coins();
}
float MoneyManager::Gems() const
{
    return Currency().Gems();
}

bool MoneyManager::CanPlayerAfford(const PurchaseUnit& unit, float cost, bool showUIOnFail)
{
    if (Currency().CanAfford(unit.type, cost))
    {
        return true;
    }
    if (showUIOnFail)
    {
        OnCannotAfford.Raise(unit.type);
    }
    return false;
}

bool MoneyManager::CanPlayerAfford(const IPurchaseable& item, bool showUIOnFail)
{
    // An item without a unit cannot be afforded, and no event is raised for it.
    return item.Unit() && CanPlayerAfford(*item.Unit(), item.Cost(), showUIOnFail);
}

bool MoneyManager::Buy(const IPurchaseable& item)
{
    // Passing this test also proves that the item has a unit, which the dereference below relies
    // on.
    if (!CanPlayerAfford(item, true))
    {
        return false;
    }
    const PurchaseUnit& unit = *item.Unit();
    if (IsSpendable(unit.type))
    {
        return Withdraw(unit, item.Cost());
    }
    if (unit.type == PurchaseUnit::Type::Money)
    {
        // A buyConsumable function that is set takes precedence over the purchaser. Either way the
        // result stays false, because the goods arrive later through the grant handler.
        if (buyConsumable)
        {
            buyConsumable(item.FullId());
        }
        else if (m_IAPPurchaser)
        {
            m_IAPPurchaser->BuyConsumable(item.FullId());
        }
    }
    return false;
}

bool MoneyManager::Buy(const PurchaseUnit& unit, float cost, bool showUIOnFail)
{
    // Affordability is tested first, so a price that is too high can open the buy panel whatever
    // the unit is.
    if (!CanPlayerAfford(unit, cost, showUIOnFail) || !IsSpendable(unit.type))
    {
        return false;
    }
    return Withdraw(unit, cost);
}

bool MoneyManager::Withdraw(const PurchaseUnit& unit, float cost)
{
    // Before the save is read the balances are a blank record's, which the load replaces:
    // what was bought with them would vanish with it.
    if (!Data::PlayerSaveDataController::Instance().Ready())
    {
        Engine::Log::Warning("Nothing is bought before the player's save has been read");
        return false;
    }
    const bool withdrawn = Currency().Withdraw(unit.type, cost);
    // Raised after the balance was handled, so subscribers read the new value; it is raised even
    // if the withdrawal reports false.
    OnMoneyWithdrawnOrDeposited.Raise();
    return withdrawn;
}

bool MoneyManager::Deposit(const PurchaseUnit& unit, float cost)
{
    // Paid into a blank record, the amount would be lost when the load replaces it; the
    // callers keep what they could not pay (a store purchase stays pending).
    if (!Data::PlayerSaveDataController::Instance().Ready())
    {
        Engine::Log::Warning("Nothing is paid in before the player's save has been read");
        return false;
    }
    const bool deposited = Currency().Deposit(unit.type, cost);
    OnMoneyWithdrawnOrDeposited.Raise();
    return deposited;
}

std::string MoneyManager::GetIAPCost(const IPurchaseable& item) const
{
    // When storePrice is set, the purchaser is not asked, even if the function knows no price; the
    // authored price below is used then.
    if (storePrice)
    {
        if (std::optional<std::string> price = storePrice(item.FullId()))
        {
            return *price;
        }
    }
    else if (m_IAPPurchaser)
    {
        if (std::optional<std::string> price = m_IAPPurchaser->GetIAPCost(item.FullId()))
        {
            return *price;
        }
    }
    const PurchaseUnit* unit = item.Unit();
    if (unit && unit->type == PurchaseUnit::Type::Money)
    {
        return "$ " + GroupThousands(item.Cost(), 2);
    }
    // Other units get their display name after the number, as in "1,500 COIN", without a plural.
    return GroupThousands(item.Cost(), 0) + " " + (unit ? unit->ToDisplayString() : std::string());
}

void MoneyManager::BuyBooster()
{
    Data::PlayerInventoryDataController::Instance().BuyBooster();
    OnBoosterPurchased.Raise();
}

std::string MoneyManager::GroupThousandsTrimmed(double value)
{
    return GroupThousands(value, std::floor(value) == value ? 0 : 1);
}

// Inserts a comma wherever the digits still to come are a multiple of three. For 1234567.5 with
// two decimals the whole part has seven digits, so commas go in before the second and the fifth:
// "1,234,567.50".
std::string MoneyManager::GroupThousands(double value, int decimals)
{
    // The sign is left off while grouping, since it would count as a digit: "-123" would become
    // "-,123".
    const std::string plain = fmt::format("{:.{}f}", std::fabs(value), decimals);
    const std::size_t point = plain.find('.');
    std::string whole = plain.substr(0, point);
    const std::string fraction = point == std::string::npos ? std::string() : plain.substr(point);
    std::string grouped;
    for (std::size_t i = 0; i < whole.size(); ++i)
    {
        if (i > 0 && (whole.size() - i) % 3 == 0)
        {
            grouped += ',';
        }
        grouped += whole[i];
    }
    // A value that rounds to zero loses its minus: -0.3 without decimals gives "0".
    const bool negative = value < 0.0 && plain.find_first_not_of("0.") != std::string::npos;
    return (negative ? "-" : "") + grouped + fraction;
}

void MoneyManager::ResetBalanceEvent()
{
    // Drops every subscriber and leaves one empty handler, so anything that listens has to
    // subscribe again afterwards.
    OnMoneyWithdrawnOrDeposited.Clear();
    OnMoneyWithdrawnOrDeposited.Add([] {});
}

} // namespace Varnel
