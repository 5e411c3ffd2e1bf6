#include "game/economy/InventoryItem.h"

#include "game/economy/AdvertPayment.h"
#include "game/economy/MoneyManager.h"
#include "game/economy/PurchaseUnit.h"

namespace Varnel
{

std::string InventoryItem::CostDescription() const
{
    const PurchaseUnit::Type type = m_Unit ? m_Unit->type : PurchaseUnit::Type::Coins;
    if (type == PurchaseUnit::Type::Ad)
    {
        return "WATCH AD";
    }
    if (type == PurchaseUnit::Type::Money)
    {
        if (const MoneyManager* money = MoneyManager::Instance())
        {
            return money->GetIAPCost(*this);
        }
        return "$ " + MoneyManager::GroupThousands(Cost(), 2);
    }
    return MoneyManager::GroupThousands(Cost(), 0);
}

void InventoryItem::Purchase()
{
    MoneyManager* money = MoneyManager::Instance();
    if (m_Unit && m_Unit->type == PurchaseUnit::Type::Ad)
    {
        // An item is a data asset, so the completion is safe after a scene change.
        AdvertPayment::Pay([this] { CompletePurchase(); });
        return;
    }
    if (money && money->Buy(*this))
    {
        CompletePurchase();
    }
}

} // namespace Varnel
