#pragma once

#include "game/combat/DeathEffect.h"
#include "game/combat/Destructible.h"

namespace Engine
{
class GameObject;
}

namespace Varnel::Combat
{

class EnemyTargetLock;

// Scenery or a part that the player can lock and shoot: it registers as an enemy, takes
// the damage of the projectiles that touch it and explodes when it dies.
class ShootableDestructible : public Destructible
{
public:
    // Authored: the explosion child left in the world at death, and the lock-on marker.
    // Either may be none.
    Engine::GameObject* onDeathParticleEffect = nullptr;
    EnemyTargetLock* missileLock = nullptr;

    void SetIsCurrentTarget(bool value) override;

    // Awake: the explosion is woken once, so that its first showing allocates nothing.
    void Awake() override;
    // OnEnable: whole again, the explosion hidden under it (unless it still shows the last death).
    void OnEnable() override;
    // Start: an enemy target of the player (when the mission has an AI manager); hears its own death.
    void Start() override;
    // OnTriggerEnter: a projectile of either side hurts it; a player's hit is counted.
    void OnTriggerEnter(Engine::Collider& other) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

    // The explosion stays where it died for ResetDelay seconds; the object switches off.
    virtual void HandleOnDeath(Destructible* des);

    static constexpr float ResetDelay = 2.0f; // seconds of game time

private:
    DeathEffect m_DeathEffect;
};

} // namespace Varnel::Combat
