#pragma once

#include <string>
#include <vector>

#include "game/data/PlayerSaveDataSubcontrollerBase.h"

namespace Varnel::Data
{

// Owned consumables and the one-hour booster price window.
class PlayerInventoryDataController : public PlayerSaveDataSubcontrollerBase<PlayerInventoryDataController>
{
public:
    // Length of the booster price window, in minutes.
    static constexpr int maxminutesforbooster = 60;

    const std::vector<InventoryItemSaveData>& Inventory() const { return SaveData().Inventory; }

    // The first entry with this id (ordinal, case-sensitive), or null.
    InventoryItemSaveData* Get(const std::string& id);
    int Count(const std::string& id);
    bool Has(const std::string& itemId, int quantity);
    // Adds to the entry, making one (quantity 0) first if needed; saves.
    void Add(const std::string& itemId, int quantity);
    // A missing entry: nothing at all (no save). Otherwise subtracts, drops the entry at 0
    // or below, and saves.
    void Remove(const std::string& itemId, int quantity);

    DateTime BoosterPurchaseTime() const { return SaveData().BoosterPurchaseTime; }
    // Moves the window start to time only if time lies more than an hour after it; no save.
    void SetBoosterPurchaseTime(DateTime time);
    // Boosters bought in the current window; a lapsed window is first cleared (and saved).
    int BoosterPurchaseMultiplier();
    void SetBoosterPurchaseMultiplier(int value) { SaveData().BoosterPurchaseMultiplier = value; }
    // Seconds until the window ends, in [0, 3600].
    float TimeToBoosterResetInSeconds() const;
    void BuyBooster();

    // Empties the inventory (the booster window is kept) and saves.
    void Reset() override;

private:
    friend class PlayerSaveDataSubcontrollerBase<PlayerInventoryDataController>;
    PlayerInventoryDataController() = default;
};

} // namespace Varnel::Data
