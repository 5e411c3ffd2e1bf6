/*
 * Keeps item quantities and the booster window in the live progress record. Item calls share Get,
 * a linear search by id. The booster part pairs a count with the start of its window, and reading
 * the count clears it once the window has lapsed.
 */
#include "game/data/PlayerInventoryDataController.h"

#include <algorithm>

#include "game/data/LocalTime.h"

namespace Varnel::Data
{

namespace
{

constexpr std::chrono::minutes BoosterWindow{PlayerInventoryDataController::maxminutesforbooster};

} // namespace

InventoryItemSaveData* PlayerInventoryDataController::Get(const std::string& id)
{
    std::vector<InventoryItemSaveData>& inventory = SaveData().Inventory;
    const auto it = std::find_if(inventory.begin(), inventory.end(),
                                 [&](const InventoryItemSaveData& item) { return item.id == id; });
    // The pointer leads into the vector, so adding or removing entries can leave it dangling.
    return it == inventory.end() ? nullptr : &*it;
}

int PlayerInventoryDataController::Count(const std::string& id)
{
    const InventoryItemSaveData* item = Get(id);
    return item ? item->quantity : 0;
}

bool PlayerInventoryDataController::Has(const std::string& itemId, int quantity)
{
    const InventoryItemSaveData* item = Get(itemId);
    // A missing entry fails even when quantity is 0.
    return item && item->quantity >= quantity;
}

void PlayerInventoryDataController::Add(const std::string& itemId, int quantity)
{
    InventoryItemSaveData* item = Get(itemId);
    if (!item)
    {
        item = &SaveData().Inventory.emplace_back(itemId);
    }
    item->quantity += quantity;
    Save();
}

void PlayerInventoryDataController::Remove(const std::string& itemId, int quantity)
{
    InventoryItemSaveData* item = Get(itemId);
    if (!item)
    {
        return;
    }
    item->quantity -= quantity;
    if (item->quantity <= 0)
    {
        std::vector<InventoryItemSaveData>& inventory = SaveData().Inventory;
        // Vector storage is contiguous, so the distance from data() is the entry's index.
        inventory.erase(inventory.begin() + (item - inventory.data()));
    }
    Save();
}

void PlayerInventoryDataController::SetBoosterPurchaseTime(DateTime time)
{
    // A purchase inside the window keeps its start: with a start at 12:00, buying at 12:40 still
    // leaves the end at 13:00.
    if (time - SaveData().BoosterPurchaseTime > BoosterWindow)
    {
        SaveData().BoosterPurchaseTime = time;
    }
}

int PlayerInventoryDataController::BoosterPurchaseMultiplier()
{
    if (LocalTime::Now() - SaveData().BoosterPurchaseTime > BoosterWindow)
    {
        SaveData().BoosterPurchaseMultiplier = 0;
        Save();
    }
    return SaveData().BoosterPurchaseMultiplier;
}

float PlayerInventoryDataController::TimeToBoosterResetInSeconds() const
{
    const std::chrono::duration<double> elapsed = LocalTime::Now() - SaveData().BoosterPurchaseTime;
    const double window = std::chrono::duration<double>(BoosterWindow).count();
    // After 15 minutes 2700 seconds remain. The clamp gives 0 for a lapsed window and the full
    // 3600 for a start that lies in the future.
    return static_cast<float>(std::clamp(window - elapsed.count(), 0.0, window));
}

void PlayerInventoryDataController::BuyBooster()
{
    // The count must be read before the start moves. The read clears a lapsed count, so 3 old
    // boosters become 1; with the new start set first, they would become 4.
    SetBoosterPurchaseMultiplier(BoosterPurchaseMultiplier() + 1);
    SetBoosterPurchaseTime(LocalTime::Now());
    Save();
}

void PlayerInventoryDataController::Reset()
{
    SaveData().Inventory.clear();
    Save();
}

} // namespace Varnel::Data
