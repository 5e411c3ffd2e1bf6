#pragma once

#include <string>
#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/core/Event.h"
#include "game/data/ShipSaveInfo.h"
#include "game/economy/IPurchaseable.h"
#include "game/economy/IUpgradeTarget.h"
#include "game/ships/ShipColor.h"
#include "game/stats/ShipStat.h"

namespace Engine
{
class GameObject;
class Material;
} // namespace Engine

namespace Varnel
{

class ShipNotification;

// A flyable ship of the catalogue: identity, price, tier, palette, stats and the template
// of its model. Its upgrades and colour are read from and written to the save record.
class Ship : public Engine::DataAsset, public IPurchaseable, public IUpgradeTarget
{
public:
    // Authored.
    std::string id;
    std::string title;
    std::string description;
    PurchaseUnit* unit = nullptr; // of the price and of every upgrade step
    float cost = 0.0f;            // before the remote ship price multiplier
    // A ship paid by watching an advert has its upgrade steps priced apart: in this unit, as
    // for a ship worth upgradeValue. Null: the steps follow the price.
    PurchaseUnit* upgradeUnit = nullptr;
    float upgradeValue = 0.0f;
    int tier = 1;
    std::vector<ShipColor> colors;
    ShipStatSystem::ShipStat stat;
    const Engine::GameObject* model = nullptr;
    ShipNotification* purchaseNotification = nullptr;
    ShipNotification* rankUpNotification = nullptr;

    int SelectedColor() const { return m_SelectedColor; }

    // IPurchaseable.
    PurchaseUnit* Unit() const override { return unit; }
    float Cost() const override;
    std::string CostDescription() const override;
    std::string FullId() const override { return id; }
    // Coins and gems through the money manager; an owned ship, or too little money, changes nothing.
    void Purchase() override;
    // Owned (with the current upgrades and colour) and selected, its card, then OnShipStatChanged.
    void CompletePurchase() override;

    bool Owned() const override;
    const ShipStatSystem::ShipStat& Stats() const override { return stat; }
    // Upgrades and colour from the save record; a ship without a record starts from its base.
    // Boosters never outlive a ship's initialisation.
    void Initialize();

    // The price of the next step of one stat: grows with the stat's progress; 0 for Missiles.
    float UpgradeCost(ShipStatSystem::StatModType type) const;
    // The currency of the upgrade steps.
    PurchaseUnit* UpgradeUnit() const { return upgradeUnit ? upgradeUnit : unit; }
    bool CanUpgrade(ShipStatSystem::StatModType type) const;
    // Pays UpgradeCost through the money manager and applies one step; false when the ship is
    // not owned, the stat is at its cap or the money does not cover it.
    bool BuyUpgrade(ShipStatSystem::StatModType type);
    // A bought step: applied (no effect at the cap), saved, announced; a higher rank gets its card.
    void ApplyUpgrade(const ShipStatSystem::StatModifier& modifier, ShipStatSystem::StatModType type);

    // Energy pays for installed upgrade items: enough while it reads at least the cost.
    bool CanAfford(const ShipStatSystem::StatModifier& energyCost) const override;
    // An upgrade item: the upgrade is applied (no effect at the cap), then the energy is paid
    // (after it, so an energy item first adds and then pays) and the ship saved. The caller
    // takes the item from the inventory and then calls NotifyStatChanged.
    void InstallUpgrade(const ShipStatSystem::StatModifier& upgrade,
                        const ShipStatSystem::StatModifier& energyCost,
                        ShipStatSystem::StatModType type) override;
    void NotifyStatChanged() override { OnShipStatChanged.Raise(*this); }

    // The index modulo the palette size; saved for an owned ship.
    void SetMaterialIndex(int index);
    // The body material in use; null without a palette.
    Engine::Material* Material() const;

    Data::ShipSaveInfo SaveInfo() const;

    Engine::Event<Ship&> OnShipStatChanged;

    // The last rank announced (or found on initialisation).
    int PreviousRank() const { return m_PreviousRank; }

private:
    // What the upgrade steps are priced from: the price, or the authored value.
    double UpgradeBase() const;
    void CheckRank();

    int m_SelectedColor = 0;
    int m_PreviousRank = 1;
};

} // namespace Varnel
