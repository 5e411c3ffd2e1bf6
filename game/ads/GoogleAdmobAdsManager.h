#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace Platform
{
class IAdService;
}

namespace Varnel::Ads
{

class InterstitialVideoAd;
class RewardedVideoAd;

// The scene's one access point to adverts, on the same object as its two loaders. It also
// lets prices be paid in adverts while it exists.
class GoogleAdmobAdsManager : public Engine::Component
{
public:
    static GoogleAdmobAdsManager* Instance() { return m_Instance; }
    // The run's advertising SDK; it outlives every scene.
    static void SetService(Platform::IAdService* service) { m_Service = service; }
    static Platform::IAdService* Service() { return m_Service; }

    // Authored: the advertising application identifier.
    std::string applicationId;
    // Found on this object at start (a copy finds its own).
    RewardedVideoAd* rewardedVideoAd = nullptr;
    InterstitialVideoAd* interstitialVideoAd = nullptr;

    // Awake: becomes Instance and initialises the SDK, before its loaders ask for ads.
    void Awake() override;
    // Start: finds the two loaders.
    void Start() override;
    void OnDestroy() override;

    bool RewardedVideoAdLoaded() const;
    bool InterstitialVideoAdLoaded() const;

    // Never during a mission: an advert must not cover the flying.
    void ShowInterstitialAd();
    void ShowRewardedVideoAd(std::function<void()> callback);
    void ShowRewardedVideoAd(std::function<void()> sucessCallback, std::function<void()> failCallback);

private:
    void FindLoaders();

    inline static GoogleAdmobAdsManager* m_Instance = nullptr;
    inline static Platform::IAdService* m_Service = nullptr;
};

} // namespace Varnel::Ads
