#pragma once

#include <string>

#include "game/ads/AdLoader.h"

namespace Varnel::Ads
{

// The full-screen advert shown between screens.
class InterstitialVideoAd : public AdLoader
{
public:
    // Authored: the interstitial ad unit.
    std::string adUnitId;

    // Awake: the first ad starts loading.
    void Awake() override;

    bool IsLoaded() const;
    void RequestAd() override;
    // Shows the loaded ad, or raises OnAdFailedToShow.
    void ShowAd();
    // Raises OnAdOpen and reports the advert's start.
    void HandleOnAdOpen() override;
};

} // namespace Varnel::Ads
