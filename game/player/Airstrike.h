#pragma once

#include <utility>

#include "engine/core/Component.h"
#include "game/economy/ITimedSupport.h"

namespace Varnel
{

// A bomber bought as a booster: for lifeTime seconds it rains the player's missiles on
// random enemies, one every fireFrequency seconds, from above the course ahead of and
// behind the jet. The booster re-arms it by reactivating it, or lengthens a running
// strike through birthTime.
class Airstrike : public Engine::Component, public ITimedSupport
{
public:
    // Authored.
    float lifeTime = 5.0f;                                 // seconds of level time
    float fireFrequency = 0.5f;                            // seconds between two missiles
    std::pair<float, float> xAxisFireRange{-15.0f, 15.0f}; // world x of the launch point
    std::pair<float, float> zAxisFireRange{-15.0f, 15.0f}; // from the jet's z
    float nextFireTime = 0.0f;                             // level time of the next missile
    float birthTime = 0.0f; // level time the strike began; the booster extends it here

    static constexpr float LaunchHeight = 25.0f;   // world y
    static constexpr float SeekMinRange = 1.5f;    // world units
    static constexpr float DamagePerPoint = 10.0f; // per whole point of the ship's Damage

    // A missile's damage: the ship's Damage rounded down, times 10 (10 without a ship).
    static float MissileDamage();

    // OnEnable: the strike begins now.
    void OnEnable() override;
    // Update: the strike ends after its life; a missile when one is due and an enemy is there.
    void Update() override;
    // One more life from where the running one ends.
    void Extend() override { birthTime += lifeTime; }
};

} // namespace Varnel
