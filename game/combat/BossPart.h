#pragma once

#include "game/combat/ShootableDestructible.h"

namespace Varnel::Combat
{

// A hittable part of a boss. On its own it grows with the mission's difficulty; a part
// listed by a boss jet is given its strength by that boss instead (the boss's law carries
// the remote tuning), whichever of the two starts first.
class BossPart : public ShootableDestructible
{
public:
    float healthMultiplier = 5.0f; // authored

    // Set by the boss that lists this part, before any start.
    void SetHealthSetByBoss(bool value) { m_HealthSetByBoss = value; }
    bool HealthSetByBoss() const { return m_HealthSetByBoss; }

    // Start: the shootable start; then difficulty^1.75 x 16 x healthMultiplier as maximum
    // and current health (no events), unless a boss sets it.
    void Start() override;

private:
    bool m_HealthSetByBoss = false;
};

} // namespace Varnel::Combat
