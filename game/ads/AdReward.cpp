#include "game/ads/AdReward.h"

#include "game/economy/AdvertPayment.h"

namespace Varnel::Ads
{

bool AdReward::Available()
{
    return AdvertPayment::CanPay();
}

void AdReward::ShowAd()
{
    // A reward is a data asset: its Receive is safe whenever the video ends.
    AdvertPayment::Pay([this] { Receive(); });
}

} // namespace Varnel::Ads
