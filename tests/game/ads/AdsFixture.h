#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/ads/GoogleAdmobAdsManager.h"
#include "game/ads/InterstitialVideoAd.h"
#include "game/ads/RewardedVideoAd.h"
#include "game/data/PlayerSaveDataController.h"
#include "game/economy/MoneyManager.h"
#include "platform/ads/LocalAds.h"
#include "platform/analytics/Analytics.h"
#include "support/EngineFixture.h"
#include "support/SaveReadFixture.h"

namespace VarnelTest
{

// A scene that shows adverts from the local SDK (short adverts, loads of half a second)
// and a money manager over a fresh record (1,000 coins). The SDK outlives the scene's
// objects, as on a phone.
class AdsFixture : public EngineFixture
{
protected:
    ReadSave m_Save; // first, so the save is there for the others
    static constexpr double Watch = 3.0;    // real seconds of every advert
    static constexpr double MayClose = 1.0; // when its close control starts to work

    void SetUp() override
    {
        EngineFixture::SetUp();
        Platform::Analytics::Instance().ClearRecorded();
        m_Save.Read();
        m_Ads.Timing() = {Watch, MayClose, Watch, MayClose};
        m_Ads.Faults().loadSeconds = 0.5;
        Varnel::Ads::GoogleAdmobAdsManager::SetService(&m_Ads);
        Engine::GameObject::Create("Services")->AddComponent<Varnel::MoneyManager>();
    }
    void TearDown() override
    {
        EngineFixture::TearDown();
        Varnel::Ads::GoogleAdmobAdsManager::SetService(nullptr);
    }

    // The scene's ads object: the manager, then its two loaders, which start loading.
    Varnel::Ads::GoogleAdmobAdsManager& BuildAds()
    {
        Engine::GameObject* object = Engine::GameObject::Create("Ads Manager");
        auto& manager = object->AddConfigured<Varnel::Ads::GoogleAdmobAdsManager>(
            [](Varnel::Ads::GoogleAdmobAdsManager& m) { m.applicationId = "test-app"; });
        m_Rewarded = &object->AddConfigured<Varnel::Ads::RewardedVideoAd>([](Varnel::Ads::RewardedVideoAd& ad)
                                                                          { ad.adUnitId = "rewarded-unit"; });
        m_Interstitial = &object->AddConfigured<Varnel::Ads::InterstitialVideoAd>(
            [](Varnel::Ads::InterstitialVideoAd& ad) { ad.adUnitId = "interstitial-unit"; });
        return manager;
    }
    static void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }
    static float Coins() { return Varnel::MoneyManager::Instance()->Coins(); }

    Platform::LocalAds m_Ads;
    Varnel::Ads::RewardedVideoAd* m_Rewarded = nullptr;
    Varnel::Ads::InterstitialVideoAd* m_Interstitial = nullptr;
};

} // namespace VarnelTest
