#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Engine
{
class ParticleSystem;
}

namespace Varnel::Combat
{

// Anything in a mission that can be shot down: a maximum and a current health, a death
// event and a health-fraction event. Health is clamped to [0, MaxHealth]; every assignment
// of a value <= 0 announces a death, but TakeDamage ignores the already dead, so a kill
// through damage is announced once.
class Destructible : public Engine::Component
{
public:
    Destructible() = default;
    Destructible(const Destructible& other);

    // The destructible that died. Starts with no handlers.
    Engine::Event<Destructible*> OnDeath;
    // Health / MaxHealth after every change. Starts with no handlers.
    Engine::Event<float> OnHealthPercentChanged;

    // Authored: restarted on every hit; may be none.
    Engine::ParticleSystem* damageParticleSystem = nullptr;

    float MaxHealth() const { return m_MaxHealth; }
    // Only stores; the current health is left as it is.
    void SetMaxHealth(float value) { m_MaxHealth = value; }
    float Health() const { return m_Health; }
    void SetHealth(float value);
    bool IsDead() const { return m_Health <= 0.0f; }

    virtual bool IsCurrentTarget() const { return m_IsCurrentTarget; }
    virtual void SetIsCurrentTarget(bool value) { m_IsCurrentTarget = value; }

    // MaxHealth <- maxHealth, then Health <- health (with its events).
    virtual void SetFullHealth(float maxHealth) { SetFullHealth(maxHealth, maxHealth); }
    virtual void SetFullHealth(float maxHealth, float health);
    virtual void ResetHealth() { SetHealth(m_MaxHealth); }
    // A percentage is a share of MaxHealth. Nothing happens to the dead.
    virtual void TakeDamage(float amount, bool isPercent);

    // OnEnable: full health again (a pooled object comes back whole).
    void OnEnable() override;
    // OnDestroy: both events lose their handlers.
    void OnDestroy() override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    // Sets the health without any event (a part that computes its own strength at start).
    void SetHealthSilently(float value) { m_Health = value; }

private:
    float m_MaxHealth = 10.0f;
    float m_Health = 0.0f;
    bool m_IsCurrentTarget = false;
};

} // namespace Varnel::Combat
