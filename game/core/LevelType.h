#pragma once

#include <cstdint>
#include <string>

namespace Varnel
{

enum class LevelType : std::int32_t
{
    Exploration = 0,
    Combat = 1,
    Survival = 2,
    CoOp = 3,
    Boss = 4,
};

namespace LevelTypeExtension
{
// The upper-case label of the level selection screens ("CO-OP" for CoOp).
std::string ToValueString(LevelType tag);
// The enumeration name ("CoOp"), or the number for a value outside the table.
std::string Name(LevelType tag);
} // namespace LevelTypeExtension

} // namespace Varnel
