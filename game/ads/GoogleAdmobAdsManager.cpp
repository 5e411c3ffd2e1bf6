/*
 * Connects the scene's two ad loaders to the rest of the game. Awake starts the ad service and
 * registers this manager with AdvertPayment, which from then on asks it whether a rewarded video
 * is loaded and has it show one. Start finds the loaders, and OnDestroy withdraws the
 * registration.
 */
#include "game/ads/GoogleAdmobAdsManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/ads/InterstitialVideoAd.h"
#include "game/ads/RewardedVideoAd.h"
#include "game/core/LocalPlayer.h"
#include "game/economy/AdvertPayment.h"
#include "platform/ads/IAdService.h"

namespace Varnel::Ads
{

void GoogleAdmobAdsManager::Awake()
{
    m_Instance = this;
    if (m_Service)
    {
        m_Service->Initialize(applicationId);
    }
    // Both callbacks capture this manager, so the registration must not outlive it; the manager
    // itself is the key that Unregister uses.
    AdvertPayment::Register(
        this, [this] { return RewardedVideoAdLoaded(); },
        [this](std::function<void()> watched) { ShowRewardedVideoAd(std::move(watched)); });
}

void GoogleAdmobAdsManager::Start()
{
    FindLoaders();
}

void GoogleAdmobAdsManager::FindLoaders()
{
    // The loaders are looked up on this same object and either may be missing, so each use checks
    // for null.
    rewardedVideoAd = GetGameObject().GetComponent<RewardedVideoAd>();
    interstitialVideoAd = GetGameObject().GetComponent<InterstitialVideoAd>();
}

void GoogleAdmobAdsManager::OnDestroy()
{
    AdvertPayment::Unregister(this);
    // A later manager may have replaced this one in its Awake; its pointer is then left alone.
    if (m_Instance == this)
    {
        m_Instance = nullptr;
    }
}

bool GoogleAdmobAdsManager::RewardedVideoAdLoaded() const
{
    return rewardedVideoAd && rewardedVideoAd->IsLoaded();
}

bool GoogleAdmobAdsManager::InterstitialVideoAdLoaded() const
{
    return interstitialVideoAd && interstitialVideoAd->IsLoaded();
}

void GoogleAdmobAdsManager::ShowInterstitialAd()
{
    // A local player transform is taken to mean a mission is running. Rewarded videos have no such
    // check.
    if (LocalPlayer::Transform())
    {
        Engine::Log::Info("No interstitial during a mission");
        return;
    }
    if (interstitialVideoAd)
    {
        interstitialVideoAd->ShowAd();
    }
}

void GoogleAdmobAdsManager::ShowRewardedVideoAd(std::function<void()> callback)
{
    // Without a rewarded loader the callback is dropped unrun, so nothing is granted.
    if (rewardedVideoAd)
    {
        rewardedVideoAd->ShowAd(std::move(callback));
    }
}

void GoogleAdmobAdsManager::ShowRewardedVideoAd(std::function<void()> sucessCallback,
                                                std::function<void()> failCallback)
{
    if (rewardedVideoAd)
    {
        rewardedVideoAd->ShowAd(std::move(sucessCallback), std::move(failCallback));
    }
}

} // namespace Varnel::Ads
