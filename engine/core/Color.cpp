/*
 * Converts hue, saturation and value to RGB by cutting the hue circle into six sectors, and blends
 * two colours channel by channel.
 */
#include "engine/core/Color.h"

#include <algorithm>
#include <cmath>

namespace Engine
{

Color Color::HSVToRGB(float hue, float saturation, float value)
{
    hue = hue - std::floor(hue);
    saturation = std::clamp(saturation, 0.0f, 1.0f);
    const float scaled = hue * 6.0f;
    // Hue 0.5 gives sector 3 with fraction 0, so full saturation and value yield (0, 1, 1). A tiny
    // negative hue can round to 1.0 when wrapped; the modulo turns sector 6 back into 0.
    const int sector = static_cast<int>(scaled) % 6;
    const float fraction = scaled - std::floor(scaled);
    const float p = value * (1.0f - saturation);
    const float q = value * (1.0f - saturation * fraction);
    const float t = value * (1.0f - saturation * (1.0f - fraction));
    switch (sector)
    {
    case 0:
        return {value, t, p};
    case 1:
        return {q, value, p};
    case 2:
        return {p, value, t};
    case 3:
        return {p, q, value};
    case 4:
        return {t, p, value};
    default:
        return {value, p, q};
    }
}

Color Color::Lerp(const Color& from, const Color& to, float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

} // namespace Engine
