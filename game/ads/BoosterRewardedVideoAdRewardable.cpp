/*
 * Completes the booster's purchase once the reward is received; with no booster set, nothing
 * happens.
 */
#include "game/ads/BoosterRewardedVideoAdRewardable.h"

#include "game/economy/Booster.h"

namespace Varnel::Ads
{

void BoosterRewardedVideoAdRewardable::Receive()
{
    if (booster)
    {
        booster->CompletePurchase();
    }
}

} // namespace Varnel::Ads
