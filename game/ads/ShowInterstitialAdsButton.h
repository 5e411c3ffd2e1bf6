#pragma once

#include "engine/core/Component.h"

namespace Varnel::Ads
{

class IntersitialAdsManager;

// On a button that leaves a screen: its press is a chance for an interstitial.
class ShowInterstitialAdsButton : public Engine::Component
{
public:
    // Authored.
    IntersitialAdsManager* adsManager = nullptr;

    void HandleOnClick();
};

} // namespace Varnel::Ads
