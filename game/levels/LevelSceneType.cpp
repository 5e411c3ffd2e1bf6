/*
 * Translates worlds to and from text through one constant table whose row number is the
 * enumeration value. Name and Folder reach it through the bounds check in Find, while Parse
 * searches it by name and turns the row back into a world.
 */
#include "game/levels/LevelSceneType.h"

#include <array>
#include <string_view>

namespace Varnel
{

namespace
{

struct WorldEntry
{
    std::string_view name;
    std::string_view folder;
};

// Rows must stay in the order of the enumeration values, without gaps: a swapped row would give a
// world another's name and folder.
constexpr std::array<WorldEntry, 5> Worlds = {{
    {"Aquatic", "Aqua"},
    {"Terrenial", "Hive"},
    {"Volcanic", "Lava"},
    {"Aerial", "Sky"},
    {"Tutorial", "Tutorial"},
}};

// A value read from data may lie outside the enumeration, so callers get null for it and choose
// their own fallback.
const WorldEntry* Find(LevelSceneType world)
{
    const auto index = static_cast<std::int32_t>(world);
    return index >= 0 && index < static_cast<std::int32_t>(Worlds.size())
               ? &Worlds[static_cast<std::size_t>(index)]
               : nullptr;
}

} // namespace

std::string LevelSceneTypeExtension::Name(LevelSceneType world)
{
    const WorldEntry* entry = Find(world);
    return entry ? std::string(entry->name) : std::to_string(static_cast<std::int32_t>(world));
}

std::string LevelSceneTypeExtension::Folder(LevelSceneType world)
{
    const WorldEntry* entry = Find(world);
    return entry ? std::string(entry->folder) : std::string();
}

bool LevelSceneTypeExtension::Parse(const std::string& text, LevelSceneType& world)
{
    // The match is exact, including case, and folder names are not accepted. On failure the
    // caller's world is left as it was.
    for (std::size_t i = 0; i < Worlds.size(); ++i)
    {
        if (Worlds[i].name == text)
        {
            world = static_cast<LevelSceneType>(i);
            return true;
        }
    }
    return false;
}

} // namespace Varnel
