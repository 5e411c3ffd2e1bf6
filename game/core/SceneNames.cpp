/*
 * Maps a scene's number to its loader path or its enumeration name through one constant table.
 * Both public functions look the entry up with Find(), which yields null for a number outside the
 * table; they then return the number itself as text, so 31 gives "31".
 */
#include "game/core/SceneNames.h"

#include <array>
#include <string_view>

namespace Varnel
{

namespace
{

struct SceneEntry
{
    std::string_view name;
    std::string_view path;
};

// A row's position is its enum value, so the rows must keep the order of SceneNames: SkySurvival =
// 11 picks the twelfth row, "Scenes/Sky Scenes/Survival". The size is written out, so a surplus
// row fails to compile, while a missing one leaves an empty entry at the end that Find() still
// accepts.
constexpr std::array<SceneEntry, 31> Scenes = {{
    {"MainMenu", "Scenes/Main Menu"},
    {"AquaExploration", "Scenes/Aqua Scenes/Exploration"},
    {"AquaCombat", "Scenes/Aqua Scenes/Combat"},
    {"HiveExploration", "Scenes/Hive Scenes/Exploration"},
    {"HiveCombat", "Scenes/Hive Scenes/Combat"},
    {"LavaExploration", "Scenes/Lava Scenes/Exploration"},
    {"LavaCombat", "Scenes/Lava Scenes/Combat"},
    {"SkyExploration", "Scenes/Sky Scenes/Exploration"},
    {"SkyCombat", "Scenes/Sky Scenes/Combat"},
    // From here on Sky comes before Lava.
    {"AquaSurvival", "Scenes/Aqua Scenes/Survival"},
    {"HiveSurvival", "Scenes/Hive Scenes/Survival"},
    {"SkySurvival", "Scenes/Sky Scenes/Survival"},
    {"LavaSurvival", "Scenes/Lava Scenes/Survival"},
    {"AquaCoOp", "Scenes/Aqua Scenes/CoOp"},
    {"HiveCoOp", "Scenes/Hive Scenes/CoOp"},
    {"SkyCoOp", "Scenes/Sky Scenes/CoOp"},
    {"LavaCoOp", "Scenes/Lava Scenes/CoOp"},
    {"AquaBoss", "Scenes/Aqua Scenes/Boss"},
    {"HiveBoss", "Scenes/Hive Scenes/Boss"},
    {"SkyBoss", "Scenes/Sky Scenes/Boss"},
    {"LavaBoss", "Scenes/Lava Scenes/Boss"},
    {"TutorialExploration", "Scenes/Tutorial Scenes/Exploration"},
    {"TutorialCombat", "Scenes/Tutorial Scenes/Combat"},
    {"TutorialSurvival", "Scenes/Tutorial Scenes/Survival"},
    {"TutorialCoOp", "Scenes/Tutorial Scenes/CoOp"},
    {"TutorialBoss", "Scenes/Tutorial Scenes/Boss"},
    {"Hangar", "Scenes/Hangar"},
    {"Shop", "Scenes/Shop"},
    {"Profile", "Scenes/Profile"},
    {"Achievements", "Scenes/Achievements"},
    {"Leaderboards", "Scenes/Leaderboards"},
}};

const SceneEntry* Find(SceneNames tag)
{
    const auto index = static_cast<std::int32_t>(tag);
    // The range is checked on the signed number, because a negative value cast to size_t would
    // become a huge index.
    return index >= 0 && index < static_cast<std::int32_t>(Scenes.size())
               ? &Scenes[static_cast<std::size_t>(index)]
               : nullptr;
}

} // namespace

std::string SceneNamesExtension::ToValueString(SceneNames tag)
{
    const SceneEntry* entry = Find(tag);
    return entry ? std::string(entry->path) : std::to_string(static_cast<std::int32_t>(tag));
}

std::string SceneNamesExtension::Name(SceneNames tag)
{
    const SceneEntry* entry = Find(tag);
    return entry ? std::string(entry->name) : std::to_string(static_cast<std::int32_t>(tag));
}

} // namespace Varnel
