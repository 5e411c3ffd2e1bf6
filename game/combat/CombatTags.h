#pragma once

#include <string_view>

namespace Varnel::Combat
{

// The trigger tags the two sides of a fight tell each other apart by: a receiver reads
// the tag of what touched it and, for a projectile, its damage.
struct CombatTags
{
    static constexpr std::string_view PlayerProjectile = "Player projectile";
    static constexpr std::string_view EnemyProjectile = "Enemy projectile";
    static constexpr std::string_view Enemy = "Enemy";
};

} // namespace Varnel::Combat
