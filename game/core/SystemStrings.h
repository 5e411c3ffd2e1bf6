#pragma once

#include <cstdint>
#include <string>

namespace Varnel
{

// One object tag and the save-file names. Values 1..7 are save files "cstrsv0.dat".."cstrsv6.dat".
enum class SystemStrings : std::int32_t
{
    ScenePieceMidpointTag = 0,
    MainDataSaveFile = 1,
    SceneDataSaveFile = 2,
    ShipDataSaveFile = 3,
    InventoryDataSaveFile = 4,
    CurrencyDataSaveFile = 5,
    ProfileDataSaveFile = 6,
    MiscDataSaveFile = 7,
};

namespace SystemStringsExtension
{
// The tag text for ScenePieceMidpointTag; for save files the full local path
// "<data folder>/<file name>"; the value name for anything else.
std::string ToValueString(SystemStrings tag);
// "cstrsv" + (value - 1) + ".dat" for save files; otherwise the lower-cased value name + ".dat".
std::string FileName(SystemStrings tag);
} // namespace SystemStringsExtension

} // namespace Varnel
