/*
 * Passes a press on to the ads manager, which decides whether an advert is due.
 */
#include "game/ads/ShowInterstitialAdsButton.h"

#include "game/ads/IntersitialAdsManager.h"

namespace Varnel::Ads
{

void ShowInterstitialAdsButton::HandleOnClick()
{
    if (adsManager)
    {
        adsManager->ShowInterstitialAd();
    }
}

} // namespace Varnel::Ads
