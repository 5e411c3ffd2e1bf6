#pragma once

#include <string>
#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/core/Event.h"
#include "game/data/ShipSaveInfo.h"
#include "game/economy/IPurchaseable.h"
#include "game/ships/ShipColor.h"
#include "game/ships/ShipStat.h"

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
class Ship : public Engine::DataAsset, public IPurchaseable
{
public:
    // Authored.
    std::string id;
    std::string title;
    std::string description;
    PurchaseUnit* unit = nullptr; // of the price and of every upgrade step
    float cost = 0.0f;            // before the remote ship price multiplier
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

    bool Owned() const;
    // Upgrades and colour from the save record; a ship without a record starts from its base.
    // Boosters never outlive a ship's initialisation.
    void Initialize();

    // The price of the next step of one stat: grows with the stat's progress; 0 for Missiles.
    float UpgradeCost(ShipStatSystem::StatModType type) const;
    bool CanUpgrade(ShipStatSystem::StatModType type) const;
    // Pays UpgradeCost through the money manager and applies one step; false when the ship is
    // not owned, the stat is at its cap or the money does not cover it.
    bool BuyUpgrade(ShipStatSystem::StatModType type);
    // A bought step: applied (no effect at the cap), saved, announced; a higher rank gets its card.
    void ApplyUpgrade(const ShipStatSystem::StatModifier& modifier, ShipStatSystem::StatModType type);

    // The index modulo the palette size; saved for an owned ship.
    void SetMaterialIndex(int index);
    // The body material in use; null without a palette.
    Engine::Material* Material() const;

    Data::ShipSaveInfo SaveInfo() const;

    Engine::Event<Ship&> OnShipStatChanged;

    // The last rank announced (or found on initialisation).
    int PreviousRank() const { return m_PreviousRank; }

private:
    void CheckRank();

    int m_SelectedColor = 0;
    int m_PreviousRank = 1;
};

} // namespace Varnel
