/*
 * Completes the pack's purchase once the reward is received; with no pack set, nothing happens.
 */
#include "game/ads/CurrencyRewardedVideoAdRewardable.h"

#include "game/economy/CurrencyPurchasePack.h"

namespace Varnel::Ads
{

void CurrencyRewardedVideoAdRewardable::Receive()
{
    if (pack)
    {
        pack->CompletePurchase();
    }
}

} // namespace Varnel::Ads
