#pragma once

#include <cstdint>
#include <string>

namespace Varnel
{

// The game's scenes. The numbers are stored in authored components and must not move.
enum class SceneNames : std::int32_t
{
    MainMenu = 0,
    AquaExploration = 1,
    AquaCombat = 2,
    HiveExploration = 3,
    HiveCombat = 4,
    LavaExploration = 5,
    LavaCombat = 6,
    SkyExploration = 7,
    SkyCombat = 8,
    AquaSurvival = 9,
    HiveSurvival = 10,
    SkySurvival = 11,
    LavaSurvival = 12,
    AquaCoOp = 13,
    HiveCoOp = 14,
    SkyCoOp = 15,
    LavaCoOp = 16,
    AquaBoss = 17,
    HiveBoss = 18,
    SkyBoss = 19,
    LavaBoss = 20,
    TutorialExploration = 21,
    TutorialCombat = 22,
    TutorialSurvival = 23,
    TutorialCoOp = 24,
    TutorialBoss = 25,
    Hangar = 26,
    Shop = 27,
    Profile = 28,
    Achievements = 29,
    Leaderboards = 30,
};

namespace SceneNamesExtension
{
// The scene path passed to the scene loader; a value outside the table gives its number.
std::string ToValueString(SceneNames tag);
// The enumeration name ("MainMenu"), or the number for a value outside the table.
std::string Name(SceneNames tag);
} // namespace SceneNamesExtension

} // namespace Varnel
