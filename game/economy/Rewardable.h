#pragma once

#include "engine/core/DataAsset.h"
#include "engine/core/Event.h"
#include "game/economy/RewardGrant.h"

namespace Varnel
{

// Something granted to the player: level completion rewards, the daily reward, the rank-up
// and ship rewards. Receive grants and announces; Show only announces.
class Rewardable : public Engine::DataAsset
{
public:
    // Announce only. The pop-ups hear every announcement through OnRewardGranted.
    virtual void Show() {}
    virtual void Receive() = 0;

    // Raised by every Show that announces something, on the main thread, after the grant
    // (a rank-up announces just before its ship is handed out).
    inline static Engine::Event<const RewardGrant&> OnRewardGranted;
};

} // namespace Varnel
