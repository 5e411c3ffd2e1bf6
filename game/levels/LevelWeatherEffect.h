#pragma once

#include <cstdint>

namespace Varnel
{

// Declared for the weather effects; no catalogue record carries one.
enum class LevelWeatherEffect : std::int32_t
{
    None = 0,
    WeatherType1 = 1,
    WeatherType2 = 2,
};

} // namespace Varnel
