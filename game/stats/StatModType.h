#pragma once

namespace Varnel::ShipStatSystem
{

// Which stat a modifier is meant for. Missiles names no element: every operation that
// takes a type ignores it, and so any value outside Energy..Shield.
enum class StatModType : int
{
    Energy = 0,
    Damage = 1,
    Health = 2,
    Shield = 3,
    Missiles = 4
};

} // namespace Varnel::ShipStatSystem
