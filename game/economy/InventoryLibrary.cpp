/*
 * Looks up the authored catalogue by unit type, id, store product id or tier. The library owns its
 * entries through unique pointers and hands out raw ones, so a result must not be deleted or kept
 * longer than the library. The searches are linear, and where one entry is wanted the first match
 * in authored order wins, with null for no match.
 */
#include "game/economy/InventoryLibrary.h"

#include <algorithm>

#include "game/core/IListExtensions.h"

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

PurchaseUnit* InventoryLibrary::DepositUnitNamed(const std::string& name) const
{
    for (const auto& unit : units)
    {
        // The type is tested as well as the name, so "Money" or "Ad" finds nothing even though
        // such units have those names.
        if ((unit->type == PurchaseUnit::Type::Coins || unit->type == PurchaseUnit::Type::Gems) &&
            unit->ToString() == name)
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
        // Packs priced in coins or gems, or with no unit, are not sold by the store and are left
        // out.
        if (pack->Unit() && pack->Unit()->type == PurchaseUnit::Type::Money)
        {
            ids.push_back(pack->FullId());
        }
    }
    return ids;
}

UpgradeItem* InventoryLibrary::FindUpgrade(const std::string& id) const
{
    for (const auto& upgrade : upgrades)
    {
        if (upgrade->Id() == id)
        {
            return upgrade.get();
        }
    }
    return nullptr;
}

std::vector<UpgradeKit*> InventoryLibrary::GetKitsByPriceDescending() const
{
    std::vector<UpgradeKit*> sorted;
    sorted.reserve(kits.size());
    for (const auto& kit : kits)
    {
        sorted.push_back(kit.get());
    }
    // A stable sort is needed to keep equal prices in catalogue order: costs 5, 9, 5 become 9,
    // then the first 5, then the second.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const UpgradeKit* a, const UpgradeKit* b) { return a->Cost() > b->Cost(); });
    return sorted;
}

UpgradeKit* InventoryLibrary::GetUpgradeKitOfTier(int tier) const
{
    std::vector<UpgradeKit*> ofTier;
    for (const auto& kit : kits)
    {
        if (kit->tier == tier)
        {
            ofTier.push_back(kit.get());
        }
    }
    // The empty list is handled here, so a random element is only drawn from at least one kit.
    return ofTier.empty() ? nullptr : Utility::IListExtensions::RandomElement(ofTier);
}

} // namespace Varnel
