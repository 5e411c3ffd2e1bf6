/*
 * Turns a LevelType into its screen label or its enumeration name by indexing one of two parallel
 * tables, after a range check both functions share.
 */
#include "game/core/LevelType.h"

#include <array>
#include <string_view>

namespace Varnel
{

namespace
{
// The enum's number is the index into both tables, so their order must follow LevelType: CoOp = 3
// picks "CO-OP" here and "CoOp" below.
constexpr std::array<std::string_view, 5> Labels = {"EXPLORATION", "COMBAT", "SURVIVAL", "CO-OP", "BOSS"};
constexpr std::array<std::string_view, 5> Names = {"Exploration", "Combat", "Survival", "CoOp", "Boss"};

bool InTable(LevelType tag)
{
    const auto index = static_cast<std::int32_t>(tag);
    return index >= 0 && index < static_cast<std::int32_t>(Labels.size());
}
} // namespace

std::string LevelTypeExtension::ToValueString(LevelType tag)
{
    return InTable(tag) ? std::string(Labels[static_cast<std::size_t>(tag)]) : Name(tag);
}

std::string LevelTypeExtension::Name(LevelType tag)
{
    return InTable(tag) ? std::string(Names[static_cast<std::size_t>(tag)])
                        : std::to_string(static_cast<std::int32_t>(tag));
}

} // namespace Varnel
