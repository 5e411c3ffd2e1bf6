/*
 * Turns a completed count into one of eleven ranks by rounding the completed share to tenths, and
 * labels a rank from a table indexed by its value.
 */
#include "game/profile/AchievementRanks.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Varnel::Profile
{

namespace
{
constexpr std::array<const char*, 11> UpperNames = {"AMATEUR", "BEGINNER", "ROOKIE",      "NOVICE",
                                                    "JUNIOR",  "SKILLED",  "EXPERIENCED", "SEASONED",
                                                    "EXPERT",  "VETERAN",  "LEGEND"};
} // namespace

AchievementRanks AchievementRanksExtension::FromCompleted(int completed, int total)
{
    if (total <= 0)
    {
        return AchievementRanks::Amateur;
    }
    // nearbyint rounds exact halves to the even neighbour.
    const double scaled = std::nearbyint(static_cast<double>(completed) / total * 10.0);
    // 3 of 12 scales to 2.5 and rounds to 2, Rookie. The clamp keeps a completed count below zero
    // or above total inside the enumeration.
    return static_cast<AchievementRanks>(std::clamp(static_cast<int>(scaled), 0, 10));
}

std::string AchievementRanksExtension::ToUpperString(AchievementRanks rank)
{
    const auto value = static_cast<std::int32_t>(rank);
    return value >= 0 && value <= 10 ? UpperNames[static_cast<std::size_t>(value)] : std::to_string(value);
}

} // namespace Varnel::Profile
