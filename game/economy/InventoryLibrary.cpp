#include "game/economy/InventoryLibrary.h"

namespace Varnel
{

PurchaseUnit* InventoryLibrary::UnitOf(PurchaseUnit::Type type) const
{
    for (const auto& unit : units)
    {
        if (unit->type == type)
        {
            return unit.get();
        }
    }
    return nullptr;
}

Booster* InventoryLibrary::FindBooster(const std::string& id) const
{
    for (const auto& booster : boosters)
    {
        if (booster->Id() == id)
        {
            return booster.get();
        }
    }
    return nullptr;
}

CurrencyPurchasePack* InventoryLibrary::FindPack(const std::string& fullId) const
{
    for (const auto& pack : packs)
    {
        if (pack->FullId() == fullId)
        {
            return pack.get();
        }
    }
    return nullptr;
}

std::vector<std::string> InventoryLibrary::ProductIds() const
{
    std::vector<std::string> ids;
    for (const auto& pack : packs)
    {
        if (pack->Unit() && pack->Unit()->type == PurchaseUnit::Type::Money)
        {
            ids.push_back(pack->FullId());
        }
    }
    return ids;
}

} // namespace Varnel
