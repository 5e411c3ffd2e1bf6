#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/DataAsset.h"
#include "game/economy/Booster.h"
#include "game/economy/CurrencyPurchasePack.h"
#include "game/economy/PurchaseUnit.h"
#include "game/economy/UpgradeItem.h"
#include "game/economy/UpgradeKit.h"

namespace Varnel
{

// The authored items in display order, with the price units they name.
class InventoryLibrary : public Engine::DataAsset
{
public:
    std::vector<std::unique_ptr<PurchaseUnit>> units;
    std::vector<std::unique_ptr<Booster>> boosters;
    std::vector<std::unique_ptr<CurrencyPurchasePack>> packs;
    std::vector<std::unique_ptr<UpgradeItem>> upgrades;
    std::vector<std::unique_ptr<UpgradeKit>> kits;

    PurchaseUnit* UnitOf(PurchaseUnit::Type type) const;
    // The coins or gems unit called name (as its ToString spells it): the units a deposit
    // pays in. Null for a name that is another unit or none.
    PurchaseUnit* DepositUnitNamed(const std::string& name) const;
    Booster* FindBooster(const std::string& id) const;
    // The pack whose store product id is fullId, or null.
    CurrencyPurchasePack* FindPack(const std::string& fullId) const;
    std::vector<std::string> ProductIds() const;
    UpgradeItem* FindUpgrade(const std::string& id) const;
    // Every kit, dearest first; equal prices keep the catalogue's order.
    std::vector<UpgradeKit*> GetKitsByPriceDescending() const;
    // A uniformly random kit of that tier, or null when there is none.
    UpgradeKit* GetUpgradeKitOfTier(int tier) const;
};

} // namespace Varnel
