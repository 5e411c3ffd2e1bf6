/*
 * Computes a ship stat from its base, upgrade and booster amounts; upgrades are stored unclamped
 * and bounded only when read.
 */
#include "game/stats/ShipStatElement.h"

#include <algorithm>
#include <cmath>

namespace Varnel::ShipStatSystem
{

float ShipStatElement::Value() const
{
    // With base 10, max 20, upgrades 15 and boosters 3 this gives 23, as the sum 25 is cut to 20
    // first.
    return std::clamp(m_BaseValue + m_Upgrades, 0.0f, std::max(0.0f, m_MaxValue)) + m_Boosters;
}

float ShipStatElement::Percent() const
{
    const float span = m_MaxValue - m_BaseValue;
    // Also keeps a default-made element, with base and max both 0, from dividing by zero.
    if (span <= 0.0f)
    {
        return 0.0f;
    }
    return std::clamp(m_Upgrades / span, 0.0f, 1.0f);
}

ShipStatElement::operator int() const
{
    return static_cast<int>(std::floor(Value()));
}

void ShipStatElement::ApplyUpgrade(float value)
{
    if (Value() >= m_MaxValue)
    {
        return;
    }
    m_Upgrades += value;
}

void ShipStatElement::ApplyDowngrade(const StatModifier& modifier)
{
    if (Value() <= 0.0f)
    {
        return;
    }
    m_Upgrades -= modifier.Value();
}

void ShipStatElement::Reset()
{
    m_Upgrades = 0.0f;
    m_Boosters = 0.0f;
}

} // namespace Varnel::ShipStatSystem
