#pragma once

#include <string>

#include "game/ads/AdLoader.h"

namespace Varnel::Ads
{

// The full-screen advert shown between screens.
class InterstitialVideoAd : public AdLoader
{
public:
    InterstitialVideoAd() : AdLoader(Platform::AdFormat::Interstitial) {}

    // Shows the loaded ad, or raises OnAdFailedToShow.
    void ShowAd();
};

} // namespace Varnel::Ads
