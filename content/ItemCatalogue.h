#pragma once

#include <filesystem>
#include <string>

#include "game/economy/InventoryLibrary.h"

namespace Varnel::Content
{

// The items of items.json: price units, boosters and currency packs.
class ItemCatalogue
{
public:
    // The library of content/items.json, read on first use (empty when unreadable).
    static const InventoryLibrary& Instance();

    // Reads a catalogue file; false and error set when it is not one.
    static bool Load(const std::filesystem::path& file, InventoryLibrary& library, std::string& error);
};

} // namespace Varnel::Content
