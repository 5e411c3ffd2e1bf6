#pragma once

#include "game/combat/AIJetMove.h"
#include "game/economy/ITimedSupport.h"

namespace Varnel::Combat
{

// The flight of a support jet brought by a booster: an AI flight that lives lifeTime
// seconds, stops in its last second so that the player leaves it behind, and then
// switches itself off.
class SupportJet : public AIJetMove, public ITimedSupport
{
public:
    float lifeTime = 40.0f; // seconds, authored
    float startTime = 0.0f; // scene time of the last enabling

    // OnEnable: the AI flight's enabling; the life starts now.
    void OnEnable() override;
    // Update: off once the life is over, else the AI flight's step.
    void Update() override;
    // Zero in the last second of the life, else the AI flight's rule.
    void UpdateSpeed() override;
    // One more life from where the running one ends.
    void Extend() override { startTime += lifeTime; }
};

} // namespace Varnel::Combat
