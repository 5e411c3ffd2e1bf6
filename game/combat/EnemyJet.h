#pragma once

#include "game/combat/AIJetCombat.h"

namespace Varnel::Combat
{

class EnemyTargetLock;

// A hostile AI jet: a target of the player whose strength grows with the mission's
// difficulty. It fires only at a player who can see it, now and then at a friendly jet
// instead, and is hurt by the player's projectiles.
class EnemyJet : public AIJetCombat
{
public:
    EnemyJet() { projectileId = ProjectileName::EnemyMissile; }

    EnemyTargetLock* missileLock = nullptr; // authored; may be none

    void SetIsCurrentTarget(bool value) override;

    // Start: hears its own death, joins the enemies, and with a difficulty d:
    // damage d^(1.25 e) x damageMultiplier, health d^(1.5 e) x 16 x healthMultiplier
    // (e the remote exponents' scales).
    void Start() override;
    // OnTriggerEnter: a player's projectile hurts it; every touch of one is a hit.
    void OnTriggerEnter(Engine::Collider& other) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

    // Seen by the player: at the player (one time in ten at a friendly jet). Unseen: no
    // shot, and the jet re-arms at once to try again prepareShootTime later.
    void Shoot() override;

    static constexpr int FriendlyTargetOdds = 10; // one shot in this many goes to a friend
};

} // namespace Varnel::Combat
