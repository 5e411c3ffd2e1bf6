/*
 * Does field-by-field arithmetic on item figures. Operands are taken through the clearing reads,
 * so a negative input counts as 0 and is also reset in the operand, even though that is const. The
 * one exception is the missile divisor, which is used as stored. Results are stored unchecked and
 * cleared when they are next read.
 */
#include "game/stats/ItemStats.h"

#include <algorithm>

namespace Varnel::ShipStatSystem
{

namespace
{

// With low 5, high 3 and value 4, the inner min gives 3 and the outer max gives 5.
template <typename T> T ClampField(T value, T low, T high)
{
    // Authored bounds may be crossed; the lower one wins rather than tripping std::clamp.
    return std::max(low, std::min(value, high));
}

} // namespace

// Tier is an integer division of the truncated number, so 99.9 gives tier 0. The number must fit
// in an int, as converting a larger float is undefined.
ItemStats::ItemStats(float number)
    : m_Tier(static_cast<int>(number) / 100), m_Accuracy(number), m_Damage(number), m_Energy(number),
      m_Structure(number), m_Shield(number), m_Missiles(static_cast<int>(number))
{
}

// Members first take their in-class defaults, then the assignment fills every one of them. A new
// field must be added to the assignment or copies will lose it.
ItemStats::ItemStats(const ItemStats& other)
{
    *this = other;
}

ItemStats& ItemStats::operator=(const ItemStats& other)
{
    m_Tier = other.Tier();
    m_Accuracy = other.Accuracy();
    m_Damage = other.Damage();
    m_Energy = other.Energy();
    m_Structure = other.Structure();
    m_Shield = other.Shield();
    m_Missiles = other.Missiles();
    return *this;
}

// Built on the first call and then shared by all callers.
const ItemStats& ItemStats::Zero()
{
    static const ItemStats zero;
    return zero;
}

ItemStats operator+(const ItemStats& a, const ItemStats& b)
{
    ItemStats result;
    result.m_Tier = std::max(a.Tier(), b.Tier());
    result.m_Accuracy = a.Accuracy() + b.Accuracy();
    result.m_Damage = a.Damage() + b.Damage();
    result.m_Energy = a.Energy() + b.Energy();
    result.m_Structure = a.Structure() + b.Structure();
    result.m_Shield = a.Shield() + b.Shield();
    result.m_Missiles = a.Missiles() + b.Missiles();
    return result;
}

// A difference below zero reads as 0: 3 minus 5 missiles gives 0. Tier is not subtracted.
ItemStats operator-(const ItemStats& a, const ItemStats& b)
{
    ItemStats result;
    result.m_Tier = std::max(a.Tier(), b.Tier());
    result.m_Accuracy = a.Accuracy() - b.Accuracy();
    result.m_Damage = a.Damage() - b.Damage();
    result.m_Energy = a.Energy() - b.Energy();
    result.m_Structure = a.Structure() - b.Structure();
    result.m_Shield = a.Shield() - b.Shield();
    result.m_Missiles = a.Missiles() - b.Missiles();
    return result;
}

ItemStats operator/(const ItemStats& a, const ItemStats& b)
{
    ItemStats result;
    result.m_Tier = std::max(a.Tier(), b.Tier());
    result.m_Accuracy = a.Accuracy() / b.Accuracy();
    result.m_Damage = a.Damage() / b.Damage();
    result.m_Energy = a.Energy() / b.Energy();
    result.m_Structure = a.Structure() / b.Structure();
    result.m_Shield = a.Shield() / b.Shield();
    // Uses the stored divisor for both the test and the division, since a read could turn a
    // negative count into 0 after the test. For 10 divided by -2 the result is -5, which reads as
    // 0.
    result.m_Missiles = b.m_Missiles == 0 ? 0 : a.Missiles() / b.m_Missiles;
    return result;
}

ItemStats ItemStats::Clamp(const ItemStats& current, const ItemStats& min, const ItemStats& max)
{
    ItemStats result;
    result.m_Tier = current.Tier() > max.Tier() ? min.Tier() : max.Tier();
    // The bounds are reads as well, so a negative minimum acts as 0.
    result.m_Accuracy = ClampField(current.Accuracy(), min.Accuracy(), max.Accuracy());
    result.m_Damage = ClampField(current.Damage(), min.Damage(), max.Damage());
    result.m_Energy = ClampField(current.Energy(), min.Energy(), max.Energy());
    result.m_Structure = ClampField(current.Structure(), min.Structure(), max.Structure());
    result.m_Shield = ClampField(current.Shield(), min.Shield(), max.Shield());
    result.m_Missiles = ClampField(current.Missiles(), min.Missiles(), max.Missiles());
    return result;
}

} // namespace Varnel::ShipStatSystem
