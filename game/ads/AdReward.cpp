#include "game/ads/AdReward.h"

#include "game/ads/GoogleAdmobAdsManager.h"

namespace Varnel::Ads
{

bool AdReward::Available()
{
    const GoogleAdmobAdsManager* ads = GoogleAdmobAdsManager::Instance();
    return ads && ads->RewardedVideoAdLoaded();
}

void AdReward::ShowAd()
{
    if (!Available())
    {
        return;
    }
    // A reward is a data asset: its Receive is safe whenever the video ends.
    GoogleAdmobAdsManager::Instance()->ShowRewardedVideoAd([this] { Receive(); });
}

} // namespace Varnel::Ads
