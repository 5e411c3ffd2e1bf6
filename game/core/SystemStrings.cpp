/*
 * Turns a tag value into text: a fixed label for the scene tag, a path in the data folder for the
 * save-file values, and the value's name or plain number for the rest. ToValueString builds its
 * path on FileName, so both give the same file name for a tag.
 */
#include "game/core/SystemStrings.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "engine/core/Paths.h"

namespace Varnel
{

namespace
{

constexpr std::array<std::string_view, 8> ValueNames = {
    "ScenePieceMidpointTag", "MainDataSaveFile",     "SceneDataSaveFile",   "ShipDataSaveFile",
    "InventoryDataSaveFile", "CurrencyDataSaveFile", "ProfileDataSaveFile", "MiscDataSaveFile",
};

std::string ValueName(SystemStrings tag)
{
    const auto index = static_cast<std::int32_t>(tag);
    // A value cast from outside the enum, such as 12, comes back as "12" instead of reading past
    // the array.
    if (index >= 0 && index < static_cast<std::int32_t>(ValueNames.size()))
    {
        return std::string(ValueNames[static_cast<std::size_t>(index)]);
    }
    return std::to_string(index);
}

bool IsSaveFile(SystemStrings tag)
{
    const auto index = static_cast<std::int32_t>(tag);
    return index >= 1 && index <= 7;
}

} // namespace

std::string SystemStringsExtension::ToValueString(SystemStrings tag)
{
    if (tag == SystemStrings::ScenePieceMidpointTag)
    {
        return "Scene Piece Midpoint";
    }
    if (IsSaveFile(tag))
    {
        std::string folder = Engine::Paths::DataFolder().string();
        // Trailing slashes are cut so that "/data//" joins as "/data/cstrsv0.dat"; the size check
        // leaves a lone "/" in place.
        while (folder.size() > 1 && folder.back() == '/')
        {
            folder.pop_back();
        }
        return folder + "/" + FileName(tag);
    }
    return ValueName(tag);
}

std::string SystemStringsExtension::FileName(SystemStrings tag)
{
    if (IsSaveFile(tag))
    {
        return "cstrsv" + std::to_string(static_cast<std::int32_t>(tag) - 1) + ".dat";
    }
    std::string name = ValueName(tag);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name + ".dat";
}

} // namespace Varnel
