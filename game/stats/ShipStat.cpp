/*
 * Groups the four upgradeable stats of a ship and passes upgrades, boosters and resets on to them.
 * Calls for a single stat find it through GetElement, while those taking a ShipStatUpgrade touch
 * all four. Rank is derived from the stats' progress on each call and is not stored.
 */
#include "game/stats/ShipStat.h"

#include <algorithm>
#include <cmath>

namespace Varnel::ShipStatSystem
{

ShipStatUpgrade ShipStat::Upgrades() const
{
    // Filled by position, so this order must match the fields of ShipStatUpgrade.
    return {m_Energy.Upgrades(), m_Health.Upgrades(), m_Shield.Upgrades(), m_Damage.Upgrades()};
}

int ShipStat::Rank() const
{
    // Four full stats sum to 4, and 4 times 2.5 is rank 10. A sum of 1 gives 2.5, which rounds to
    // 2, a sum of 3 gives 7.5, which rounds to 8, and no progress gives 0, lifted to 1.
    const float sum = m_Shield.Percent() + m_Damage.Percent() + m_Health.Percent() + m_Energy.Percent();
    // nearbyint honours the default rounding mode: to nearest, halves to even.
    const int rounded = static_cast<int>(std::nearbyint(sum * 2.5f));
    return std::clamp(rounded, 1, 10);
}

void ShipStat::ApplyUpgrade(const StatModifier& modifier, StatModType type)
{
    // Missiles has no element, so an upgrade for it is ignored.
    if (ShipStatElement* element = GetElement(type))
    {
        element->ApplyUpgrade(modifier);
    }
}

void ShipStat::ApplyBooster(const StatModifier& modifier, StatModType type)
{
    if (ShipStatElement* element = GetElement(type))
    {
        element->ApplyBooster(modifier);
    }
}

void ShipStat::ApplyUpgrade(const ShipStatUpgrade& upgrade)
{
    m_Energy.ApplyUpgrade(upgrade.Energy);
    m_Health.ApplyUpgrade(upgrade.Health);
    m_Shield.ApplyUpgrade(upgrade.Shield);
    m_Damage.ApplyUpgrade(upgrade.Damage);
}

void ShipStat::SetUpgrade(const ShipStatUpgrade& stat)
{
    m_Energy.SetUpgrade(stat.Energy);
    m_Health.SetUpgrade(stat.Health);
    m_Shield.SetUpgrade(stat.Shield);
    m_Damage.SetUpgrade(stat.Damage);
}

ShipStatElement* ShipStat::GetElement(StatModType type)
{
    // Reuses the const lookup; casting const away is valid because this overload is called on a
    // non-const object.
    return const_cast<ShipStatElement*>(static_cast<const ShipStat&>(*this).GetElement(type));
}

const ShipStatElement* ShipStat::GetElement(StatModType type) const
{
    switch (type)
    {
    case StatModType::Energy:
        return &m_Energy;
    case StatModType::Damage:
        return &m_Damage;
    case StatModType::Health:
        return &m_Health;
    case StatModType::Shield:
        return &m_Shield;
    case StatModType::Missiles:
        return nullptr;
    }
    // Reached only by a value outside the listed enumerators.
    return nullptr;
}

void ShipStat::Reset()
{
    m_Energy.Reset();
    m_Health.Reset();
    m_Shield.Reset();
    m_Damage.Reset();
}

} // namespace Varnel::ShipStatSystem
