/*
 * Rounds, wraps and formats numbers with functions that keep no state. The two rounding functions
 * share one calculation, and a zero divisor is caught before any division.
 */
#include "game/core/MathUtility.h"

#include <cmath>

#include <spdlog/fmt/fmt.h>

namespace Varnel::Utility
{

float MathUtility::FloorToNearest(float number, int target)
{
    if (target == 0)
    {
        return number;
    }
    // Subtracting the remainder moves the number toward zero: 13 with target 5 gives 13 - 3 = 10.
    return number - std::fmod(number, static_cast<float>(target));
}

int MathUtility::FloorToNearestInt(float number, int target)
{
    return static_cast<int>(std::nearbyint(FloorToNearest(number, target)));
}

int MathUtility::Mod(int x, int m)
{
    if (m == 0)
    {
        return 0;
    }
    const int remainder = x % m;
    // In C++ the remainder takes the sign of x: -7 % 5 is -2, and adding 5 gives 3.
    return remainder < 0 ? remainder + m : remainder;
}

float MathUtility::Mod(float x, float m)
{
    if (m == 0.0f)
    {
        return 0.0f;
    }
    const float remainder = std::fmod(x, m);
    return remainder < 0.0f ? remainder + m : remainder;
}

std::string MathUtility::SecondsToTimeString(float seconds)
{
    if (seconds < 3600.0f)
    {
        const int minutes = static_cast<int>(std::floor(seconds / 60.0f));
        const int secs = static_cast<int>(std::floor(std::fmod(seconds, 60.0f)));
        return fmt::format("{:02}:{:02}", minutes, secs);
    }
    // For 3725 seconds this gives 1 hour and a rest of 125, so 2 minutes and 5 seconds: "1:02:05".
    const int hours = static_cast<int>(std::floor(seconds / 3600.0f));
    const float rest = std::fmod(seconds, 3600.0f);
    const int minutes = static_cast<int>(std::floor(rest / 60.0f));
    const int secs = static_cast<int>(std::floor(std::fmod(rest, 60.0f)));
    return fmt::format("{}:{:02}:{:02}", hours, minutes, secs);
}

} // namespace Varnel::Utility
