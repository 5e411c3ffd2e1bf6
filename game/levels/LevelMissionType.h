/*
 * Separates campaign scenes, whose difficulty follows the level index, from daily and weekly ones.
 */
#pragma once

#include <cstdint>

namespace Varnel
{

enum class LevelMissionType : std::int32_t
{
    Campaign = 0,
    Daily = 1,
    Weekly = 2,
};

} // namespace Varnel
