#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "game/combat/AIJetCombat.h"

namespace Varnel::Combat
{

// A friendly AI jet flying with the player: it copies the strength of the player's ship,
// fires at random enemies and is hurt by enemy projectiles. At death it explodes but keeps
// flying and firing with no health until the player's revive restores it.
class HelperJet : public AIJetCombat
{
public:
    // Without a ship to copy (no mission ship, tests) these stay: 100 health, 1 damage.
    HelperJet();

    // Start: hears its own death; copies the ship's Health and Damage (times the
    // multipliers); joins the friendlies; follows the mission's revive.
    void Start() override;
    // OnTriggerEnter: an enemy projectile hurts it.
    void OnTriggerEnter(Engine::Collider& other) override;
    // OnDestroy: the revive is no longer followed.
    void OnDestroy() override;

    // At a random enemy entry (a gone, dead or inactive pick means no missile this time).
    void Shoot() override;
    // The explosion and the sound, but the jet stays on.
    void HandleOnDeath(Destructible* des) override;
    // Health back to the maximum.
    void HandleOnRevive();

private:
    Engine::Event<>* m_ReviveEvent = nullptr;
};

} // namespace Varnel::Combat
