#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"
#include "game/combat/AIJetCombat.h"

namespace Varnel::Combat
{

// A boss: an AI jet that cannot be hit itself. The player shoots its parts; each part
// destroyed costs the boss one point of health, so it dies with its last part. It fires
// bursts of missiles, longer and harder with the mission's difficulty.
class BossJet : public AIJetCombat
{
public:
    BossJet() { projectileId = ProjectileName::BossMissile; }

    // Authored.
    std::vector<Destructible*> parts; // the hittable parts, usually BossParts
    float burstRate = 2.0f;           // seconds between the shots of a burst
    int burstAmountMultiplier = 1;
    int burstAmount = 2; // shots per burst; from the difficulty at start when there is one

    // Awake: the boss, not the parts' own law, decides the parts' strength.
    void Awake() override;
    // Start: hears its own death; with a difficulty d the parts get d^(1.75 b) x 40 x
    // healthMultiplier; one point of health per part; damage d^(1.5 b) x 2.5 x
    // damageMultiplier and round(d^0.25) x burstAmountMultiplier + 1 shots per burst
    // (b the remote boss scales).
    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

    // Seen by the player: a burst, the next one fireRate later. Unseen: try again in 1 s.
    void Shoot() override;
    void HandleOnPartDeath(Destructible* part);

    static constexpr int FriendlyTargetOdds = 6; // one shot in this many goes to a friend
    static constexpr float UnseenRetry = 1.0f;   // seconds

private:
    Engine::Sequence Burst();

    std::vector<Engine::Handle<Destructible>> m_Parts; // the parts heard, for unsubscribing
};

} // namespace Varnel::Combat
