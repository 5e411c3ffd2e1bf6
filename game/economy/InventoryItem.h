#pragma once

#include <string>

#include "engine/core/DataAsset.h"
#include "game/economy/IPurchaseable.h"

namespace Varnel
{

// Anything the player can buy besides ships: its id is the inventory and save key, its
// full id the store product id.
class InventoryItem : public Engine::DataAsset, public IPurchaseable
{
public:
    // Authored.
    std::string m_ID;
    std::string m_FullID;
    std::string m_Icon;
    std::string m_Title;
    std::string m_Description;
    PurchaseUnit* m_Unit = nullptr;
    float m_Cost = 0.0f; // base price

    const std::string& Id() const { return m_ID; }
    const std::string& Title() const { return m_Title; }
    const std::string& Description() const { return m_Description; }
    const std::string& Icon() const { return m_Icon; }

    PurchaseUnit* Unit() const override { return m_Unit; }
    float Cost() const override { return m_Cost; }
    // "WATCH AD", the grouped price for coins and gems, the store's text for real money.
    std::string CostDescription() const override;
    std::string FullId() const override { return m_FullID; }
    // Pays through the money manager and grants on success; real money goes to the store,
    // whose completion grants later.
    void Purchase() override;
    // Items without their own grant report the acquisition only.
    void CompletePurchase() override;

    std::string ToString() const { return m_ID; }
};

} // namespace Varnel
