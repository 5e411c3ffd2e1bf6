#pragma once

#include "game/stats/StatModType.h"

namespace Varnel::ShipStatSystem
{

// An amount authored inside an item. The type is carried but never read: whoever applies
// a modifier names the stat separately.
class StatModifier
{
public:
    StatModifier() = default;
    explicit StatModifier(float value) : m_Value(value) {}
    StatModifier(float value, StatModType type) : m_Value(value), m_Type(type) {}

    float Value() const { return m_Value; }
    StatModType Type() const { return m_Type; }

    // Both results carry the type Energy, whatever the operands had.
    friend StatModifier operator+(const StatModifier& a, const StatModifier& b)
    {
        return StatModifier(a.m_Value + b.m_Value);
    }
    friend StatModifier operator-(const StatModifier& a, const StatModifier& b)
    {
        return StatModifier(a.m_Value - b.m_Value);
    }

private:
    float m_Value = 0.0f;
    StatModType m_Type = StatModType::Energy;
};

} // namespace Varnel::ShipStatSystem
