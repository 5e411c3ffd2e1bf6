#pragma once

#include "game/stats/StatModifier.h"

namespace Varnel::ShipStatSystem
{

// One of a ship's four stats: an authored base and cap, a permanent upgrade amount that is
// saved with the ship, and a temporary booster amount of the current ship object.
class ShipStatElement
{
public:
    ShipStatElement() = default;
    // Authored data has maxValue > baseValue.
    ShipStatElement(float baseValue, float maxValue, float upgradeCostMultiplier = 1.5f)
        : m_BaseValue(baseValue), m_MaxValue(maxValue), m_UpgradeCostMultiplier(upgradeCostMultiplier)
    {
    }

    float BaseValue() const { return m_BaseValue; }
    float MaxValue() const { return m_MaxValue; }
    float Upgrades() const { return m_Upgrades; }
    float Boosters() const { return m_Boosters; }
    float UpgradeCostMultiplier() const { return m_UpgradeCostMultiplier; }

    // Base plus upgrades held inside [0, max], then boosters on top (so boosted may pass max).
    float Value() const;
    // Upgrade progress in [0, 1]; boosters do not count.
    float Percent() const;
    bool MaximumReached() const { return Value() >= m_MaxValue; }
    bool MinimumReached() const { return Value() <= 0.0f; }
    // A tenth of the span from base to max: ten steps take the stat to its cap.
    StatModifier UpgradeStep() const { return StatModifier((m_MaxValue - m_BaseValue) * 0.1f); }

    operator float() const { return Value(); }
    // Rounded down (8.9 gives 8).
    explicit operator int() const;

    // Adds the whole amount unless the stat is already at its cap; overshoot is kept and
    // hidden by the clamp in Value and Percent.
    void ApplyUpgrade(const StatModifier& modifier) { ApplyUpgrade(modifier.Value()); }
    void ApplyUpgrade(float value);
    // Removes the amount unless the stat is already at 0; upgrades may go below zero.
    void ApplyDowngrade(const StatModifier& modifier);
    // The modifier is a fraction of the base value; no cap.
    void ApplyBooster(const StatModifier& modifier) { m_Boosters += modifier.Value() * m_BaseValue; }
    void SetUpgrade(float upgrades) { m_Upgrades = upgrades; }
    void Reset();

private:
    float m_BaseValue = 0.0f;
    float m_MaxValue = 0.0f;
    float m_Upgrades = 0.0f;
    float m_Boosters = 0.0f;
    float m_UpgradeCostMultiplier = 1.5f;
};

} // namespace Varnel::ShipStatSystem
