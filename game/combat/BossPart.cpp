/*
 * Derives a part's health from the difficulty when no boss has claimed the part.
 */
#include "game/combat/BossPart.h"

#include <cmath>

#include "game/combat/CombatDifficulty.h"

namespace Varnel::Combat
{

void BossPart::Start()
{
    ShootableDestructible::Start();
    const std::optional<float> difficulty = CombatDifficulty::Active();
    // The boss's Start may have run already; going on would overwrite its value.
    if (!difficulty || m_HealthSetByBoss)
    {
        return;
    }
    const float health = std::pow(*difficulty, 1.75f) * 16.0f * healthMultiplier;
    SetMaxHealth(health);
    SetHealthSilently(health);
}

} // namespace Varnel::Combat
