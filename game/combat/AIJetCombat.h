#pragma once

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/audio/AudioClipName.h"
#include "game/combat/DeathEffect.h"
#include "game/combat/Destructible.h"
#include "game/combat/ProjectileName.h"

namespace Engine
{
class GameObject;
class Transform;
} // namespace Engine

namespace Varnel::Combat
{

// Health and firing of an AI jet. The jet announces each shot prepareShootTime ahead,
// then fires one homing missile of its kind from the scene's projectile pool at its
// target. At death it explodes and switches off (subclasses may keep it flying).
class AIJetCombat : public Destructible
{
public:
    AIJetCombat() = default;
    AIJetCombat(const AIJetCombat& other);

    // True when the jet starts preparing a shot, false after it fired. Starts with no handlers.
    Engine::Event<bool> OnReadyToFire;

    // Authored.
    Engine::GameObject* jetExplosionParticleSystem = nullptr; // explosion child; may be none
    ProjectileName projectileId = ProjectileName::DefaultMissile;
    float m_fireRate = 5.0f;       // seconds; each interval is drawn from [this, this + 2]
    float damageMultiplier = 1.0f; // of the strength laws of the subclasses
    float healthMultiplier = 1.0f;
    float prepareShootTime = 0.5f; // seconds of warning before a shot
    Audio::AudioClipName onDeathClip = Audio::AudioClipName::JetExplosion;

    // Firing state.
    float nextShootTime = 0.0f; // scene time of the next shot
    Engine::Handle<Engine::Transform> target;
    bool readyToFire = false;

    // A new uniform draw from [m_fireRate, m_fireRate + 2] on every call.
    float fireRate() const;
    // Of each missile fired.
    float Damage() const { return m_Damage; }

    // Awake: the explosion is woken once, so that its first showing allocates nothing.
    void Awake() override;
    // OnEnable: whole again, the explosion hidden, the first shot scheduled.
    void OnEnable() override;
    // Start: the jet hears its own death.
    void Start() override;
    // Update: the warning, then the shot, when their times come.
    void Update() override;
    // OnDestroy: the destructible's clean-up; the readiness event loses its handlers.
    void OnDestroy() override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

    // Fires when ready: the next shot is scheduled, one missile leaves, the readiness ends.
    virtual void Shoot();
    // Explosion left in the world, jet off, death sound.
    virtual void HandleOnDeath(Destructible* des);

    static constexpr float SeekMinRange = 1.1f;  // world units: AI missiles stop homing this close
    static constexpr float ExplosionTime = 2.0f; // seconds the explosion stays in the world

protected:
    void SetDamage(float value) { m_Damage = value; }
    // One missile at `target`: none leaves without a projectile spawner, a free projectile
    // of projectileId or an active target. Player-side kinds are reported as shots.
    bool FireAtTarget();
    void RaiseOnReadyToFire(bool ready);
    static float Now();

    DeathEffect m_Explosion;

private:
    float m_Damage = 10.0f;
};

} // namespace Varnel::Combat
