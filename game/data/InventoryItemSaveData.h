#pragma once

#include <string>

namespace Varnel::Data
{

// One owned consumable item and how many of it.
struct InventoryItemSaveData
{
    std::string id;
    int quantity = 0;

    InventoryItemSaveData() = default;
    explicit InventoryItemSaveData(std::string itemId) : id(std::move(itemId)) {}

    friend bool operator==(const InventoryItemSaveData&, const InventoryItemSaveData&) = default;
};

} // namespace Varnel::Data
