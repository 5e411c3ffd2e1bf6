#include "game/ads/IntersitialAdsManager.h"

#include <algorithm>

#include "game/ads/GoogleAdmobAdsManager.h"
#include "game/core/LocalPlayer.h"
#include "game/economy/RemoteSettingsManager.h"

namespace Varnel::Ads
{

bool IntersitialAdsManager::ShowInterstitialAd()
{
    // In a mission the chance is kept for the next screen, not used up.
    if (LocalPlayer::Transform() || (maxPerRun > 0 && m_Offered >= maxPerRun))
    {
        return false;
    }
    // A negative remote value would otherwise put an advert on every press.
    const int frequency = std::max(0, RemoteSettingsManager::adsShowFrequencyAdditional);
    if (noAdsCount < frequency + 1)
    {
        return false;
    }
    if (GoogleAdmobAdsManager* ads = GoogleAdmobAdsManager::Instance())
    {
        ads->ShowInterstitialAd();
    }
    noAdsCount = 0;
    ++m_Offered;
    return true;
}

} // namespace Varnel::Ads
