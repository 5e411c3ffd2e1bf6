#pragma once

#include "game/data/ShipStatUpgrade.h"
#include "game/stats/ShipStatElement.h"
#include "game/stats/StatModType.h"
#include "game/stats/StatModifier.h"

namespace Varnel::ShipStatSystem
{

// The saved form of a ship's upgrades belongs to the save record.
using Data::ShipStatUpgrade;

// The four stats of one ship, with modifiers routed by type and the ship rank (1-10)
// condensed from the upgrade progress of all four.
class ShipStat
{
public:
    ShipStat() = default;
    ShipStat(ShipStatElement energy, ShipStatElement health, ShipStatElement shield, ShipStatElement damage)
        : m_Energy(energy), m_Health(health), m_Shield(shield), m_Damage(damage)
    {
    }

    ShipStatElement& Energy() { return m_Energy; }
    ShipStatElement& Health() { return m_Health; }
    ShipStatElement& Shield() { return m_Shield; }
    ShipStatElement& Damage() { return m_Damage; }
    const ShipStatElement& Energy() const { return m_Energy; }
    const ShipStatElement& Health() const { return m_Health; }
    const ShipStatElement& Shield() const { return m_Shield; }
    const ShipStatElement& Damage() const { return m_Damage; }

    ShipStatUpgrade Upgrades() const;
    void SetUpgrades(const ShipStatUpgrade& upgrades) { SetUpgrade(upgrades); }

    // Sum of the four Percent values times 2.5, rounded half to even, held in [1, 10].
    int Rank() const;

    void ApplyUpgrade(const StatModifier& modifier, StatModType type);
    void ApplyBooster(const StatModifier& modifier, StatModType type);
    // Each element in turn, each with its own cap test.
    void ApplyUpgrade(const ShipStatUpgrade& upgrade);
    // Loading: the amounts are taken as they are, without any test.
    void SetUpgrade(const ShipStatUpgrade& stat);
    // Null for Missiles and for any value outside the four stats.
    ShipStatElement* GetElement(StatModType type);
    const ShipStatElement* GetElement(StatModType type) const;
    void Reset();

private:
    ShipStatElement m_Energy;
    ShipStatElement m_Health;
    ShipStatElement m_Shield;
    ShipStatElement m_Damage;
};

} // namespace Varnel::ShipStatSystem
