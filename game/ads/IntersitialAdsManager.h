#pragma once

#include "game/core/ScriptableManager.h"

namespace Varnel::Ads
{

// Decides when an interstitial is due: once more scene starts than the remote frequency
// have passed since the last offer, and never during a mission. The counts live as long as
// the game runs and are not saved.
class IntersitialAdsManager : public ScriptableManager
{
public:
    // Authored: the count at start-up, and the most interstitials one run of the game offers
    // (0: no limit besides the frequency).
    int noAdsCount = 0;
    int maxPerRun = 0;

    void SceneAwake() override {}
    // Every scene start counts, whatever the scene.
    void SceneStart() override { ++noAdsCount; }
    void SceneStop() override {}

    // True when an interstitial was offered (shown, or failed to show for want of one).
    bool ShowInterstitialAd();

private:
    int m_Offered = 0;
};

} // namespace Varnel::Ads
