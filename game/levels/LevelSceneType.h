#pragma once

#include <cstdint>
#include <string>

namespace Varnel
{

// The world of a level scene. Scene folders: Aqua, Hive, Lava, Sky and Tutorial.
enum class LevelSceneType : std::int32_t
{
    Aquatic = 0,
    Terrenial = 1,
    Volcanic = 2,
    Aerial = 3,
    Tutorial = 4,
};

namespace LevelSceneTypeExtension
{
// The enumeration name ("Aquatic"), or the number for a value outside the table.
std::string Name(LevelSceneType world);
// The world's folder name ("Aqua"); empty for a value outside the table.
std::string Folder(LevelSceneType world);
// By enumeration name; false when the text names no world.
bool Parse(const std::string& text, LevelSceneType& world);
} // namespace LevelSceneTypeExtension

} // namespace Varnel
