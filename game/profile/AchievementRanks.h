#pragma once

#include <cstdint>
#include <string>

namespace Varnel::Profile
{

// How far the player has come through one achievement family.
enum class AchievementRanks : std::int32_t
{
    Amateur = 0,
    Beginner = 1,
    Rookie = 2,
    Novice = 3,
    Junior = 4,
    Skilled = 5,
    Experienced = 6,
    Seasoned = 7,
    Expert = 8,
    Veteran = 9,
    Legend = 10,
};

namespace AchievementRanksExtension
{
// completed of total on a scale of 0 to 10, to the nearest (halves to even); Amateur
// when the family is empty.
AchievementRanks FromCompleted(int completed, int total);
// "SKILLED".
std::string ToUpperString(AchievementRanks rank);
} // namespace AchievementRanksExtension

} // namespace Varnel::Profile
