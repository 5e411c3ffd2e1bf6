#pragma once

#include <algorithm>
#include <cmath>

namespace Varnel
{

// The player's settings in the persistent preferences: exact keys and the value read
// when a key is absent (first run).
struct PreferenceKeys
{
    static constexpr const char* MasterVolume = "Master volume";             // float
    static constexpr const char* MusicVolume = "Music volume";               // float
    static constexpr const char* SfxVolume = "Sfx volume";                   // float
    static constexpr const char* ControlSensitivity = "Control_Sensitivity"; // float, 0.3 to 1.7
    static constexpr const char* AllowNotifications = "Allow Notifications"; // int, 1 = allowed
    static constexpr const char* Performance = "Performance";                // int, PerformanceLevel
    static constexpr const char* Rate = "Rate"; // int, 1 once the player chose to rate

    static constexpr float DefaultVolume = 1.0f;
    static constexpr float DefaultControlSensitivity = 1.0f;
    // The ranges a stored value is taken into.
    static constexpr float MinVolume = 0.0f;
    static constexpr float MaxVolume = 1.0f;
    static constexpr float MinControlSensitivity = 0.3f;
    static constexpr float MaxControlSensitivity = 1.7f;
    static constexpr int DefaultAllowNotifications = 1;
    static constexpr int DefaultPerformance = 1; // Medium
    static constexpr int DefaultRate = 0;

    // `value` taken into [low, high]; what is not a number at all reads as `fallback`.
    static float InRange(float value, float low, float high, float fallback)
    {
        return std::isfinite(value) ? std::clamp(value, low, high) : fallback;
    }
};

} // namespace Varnel
