/*
 * Holds health and announces its changes. Damage, refills and enabling all go through SetHealth,
 * which clamps the value, then raises the death event before the fraction event.
 */
#include "game/combat/Destructible.h"

#include <algorithm>

#include "engine/core/ReferenceMap.h"
#include "engine/render/ParticleSystem.h"

namespace Varnel::Combat
{

// Handlers are not copied, so a copy does not report to the original's listeners.
Destructible::Destructible(const Destructible& other)
    : Engine::Component(other), damageParticleSystem(other.damageParticleSystem),
      m_MaxHealth(other.m_MaxHealth), m_Health(other.m_Health)
{
}

void Destructible::SetHealth(float value)
{
    // A negative maximum counts as 0 here, since clamp needs its upper bound not to lie below the
    // lower.
    m_Health = std::clamp(value, 0.0f, std::max(m_MaxHealth, 0.0f));
    if (m_Health <= 0.0f)
    {
        m_Health = 0.0f;
        if (OnDeath.HasSubscribers())
        {
            OnDeath.Raise(this);
        }
    }
    if (OnHealthPercentChanged.HasSubscribers())
    {
        OnHealthPercentChanged.Raise(m_MaxHealth > 0.0f ? m_Health / m_MaxHealth : 0.0f);
    }
}

void Destructible::SetFullHealth(float maxHealth, float health)
{
    // The maximum comes first because SetHealth clamps to it: going from 10 to 40 the other way
    // round would leave the health at 10.
    m_MaxHealth = maxHealth;
    SetHealth(health);
}

void Destructible::TakeDamage(float amount, bool isPercent)
{
    if (m_Health <= 0.0f)
    {
        return;
    }
    // A percentage is given as a fraction: 0.25 of a maximum of 40 takes 10.
    SetHealth(m_Health - (isPercent ? amount * m_MaxHealth : amount));
    if (damageParticleSystem)
    {
        damageParticleSystem->Stop(true);
        damageParticleSystem->Play();
    }
}

void Destructible::OnEnable()
{
    SetHealth(m_MaxHealth);
}

void Destructible::OnDestroy()
{
    OnDeath.Clear();
    OnHealthPercentChanged.Clear();
}

void Destructible::RemapReferences(const Engine::ReferenceMap& map)
{
    map.Remap(damageParticleSystem);
}

} // namespace Varnel::Combat
