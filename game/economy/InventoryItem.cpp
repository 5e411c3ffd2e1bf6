/*
 * Prices an item for display and runs its purchase in two steps: Purchase starts the payment, and
 * CompletePurchase follows once it has been made. Coins and gems are taken at once through the
 * money manager, an advert completes through a callback, and real money goes on to the store, so
 * the second step does not follow here. Both steps send an analytics event, the first before
 * payment is tried.
 */
#include "game/economy/InventoryItem.h"

#include "game/economy/AdvertPayment.h"
#include "game/data/PlayerCurrencySaveDataController.h"
#include "game/economy/MoneyManager.h"
#include "game/economy/PurchaseUnit.h"
#include "platform/analytics/Analytics.h"

namespace Varnel
{

std::string InventoryItem::CostDescription() const
{
    // An item without a unit is shown as a coin price.
    const PurchaseUnit::Type type = m_Unit ? m_Unit->type : PurchaseUnit::Type::Coins;
    if (type == PurchaseUnit::Type::Ad)
    {
        return "WATCH AD";
    }
    if (type == PurchaseUnit::Type::Money)
    {
        // The store's localised text needs a money manager; without one the authored price is
        // formatted, so 4.99 gives "$ 4.99".
        if (const MoneyManager* money = MoneyManager::Instance())
        {
            return money->GetIAPCost(*this);
        }
        return "$ " + MoneyManager::GroupThousands(Cost(), 2);
    }
    return MoneyManager::GroupThousands(Cost(), 0);
}

namespace
{
std::string UnitName(const PurchaseUnit* unit)
{
    return unit ? unit->ToString() : std::string();
}
} // namespace

void InventoryItem::Purchase()
{
    // Sent before any test: a click on an item the player cannot pay for counts too.
    Platform::AnalyticsEvent click;
    click.kind = "store_item_click";
    click.name = m_Title;
    click.parameters["store_type"] = std::string("soft");
    click.parameters["item_id"] = m_ID;
    click.parameters["item_name"] = m_Title;
    click.parameters["item_cost"] = static_cast<double>(Cost());
    click.parameters["purchase_unit"] = UnitName(m_Unit);
    Platform::Analytics::Instance().Report(std::move(click));
    MoneyManager* money = MoneyManager::Instance();
    if (m_Unit && m_Unit->type == PurchaseUnit::Type::Ad)
    {
        // An item is a data asset, so the completion is safe after a scene change.
        AdvertPayment::Pay([this] { CompletePurchase(); });
        return;
    }
    // Buy is true only after coins or gems were withdrawn. For real money it is false even when
    // the store purchase has started.
    if (money && money->Buy(*this))
    {
        CompletePurchase();
    }
}

void InventoryItem::CompletePurchase()
{
    const PurchaseUnit::Type type = m_Unit ? m_Unit->type : PurchaseUnit::Type::Coins;
    const Data::PlayerCurrencySaveDataController& currency =
        Data::PlayerCurrencySaveDataController::Instance();
    // Stays -1 for real money and adverts, which have no balance in the save record.
    double balance = -1.0;
    if (type == PurchaseUnit::Type::Gems)
    {
        // Read after the withdrawal, so the event carries what is left once the price was paid.
        balance = currency.Gems();
    }
    else if (type == PurchaseUnit::Type::Coins)
    {
        balance = currency.Coins();
    }
    const bool premium = type == PurchaseUnit::Type::Money || type == PurchaseUnit::Type::Gems;
    Platform::AnalyticsEvent acquired;
    acquired.kind = "item_acquired";
    acquired.name = m_ID;
    acquired.parameters["currency_type"] = std::string(premium ? "premium" : "soft");
    acquired.parameters["transaction_context"] = std::string();
    acquired.parameters["amount"] = static_cast<double>(Cost());
    acquired.parameters["item_id"] = m_ID;
    acquired.parameters["balance"] = balance;
    acquired.parameters["item_cost"] = static_cast<double>(Cost());
    acquired.parameters["purchase_unit"] = UnitName(m_Unit);
    acquired.parameters["item_name"] = m_Title;
    Platform::Analytics::Instance().Report(std::move(acquired));
}

} // namespace Varnel
