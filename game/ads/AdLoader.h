#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "platform/ads/AdTypes.h"

namespace Platform
{
class IAdService;
}

namespace Varnel::Ads
{

// Keeps one ad of the advertising SDK loaded and turns the SDK's moments into events:
// requested on creation and again after every close. A failed load stays failed until
// then; nothing retries it.
class AdLoader : public Engine::Component
{
public:
    Engine::Event<> OnAdLeavingApplication;
    Engine::Event<> OnAdClosed;
    Engine::Event<> OnAdOpen;
    Engine::Event<const std::string&> OnAdFailedToLoad;
    Engine::Event<> OnAdLoaded;
    Engine::Event<> OnAdFailedToShow;

    // Authored: the ad unit this loader keeps loaded.
    std::string adUnitId;

    // Awake: the first ad starts loading.
    void Awake() override;
    bool IsLoaded() const;
    // Asks the SDK for the next ad of the unit; the answer comes later.
    virtual void RequestAd();
    virtual void HandleOnAdLeavingApplication();
    // Raises OnAdClosed, then loads the next ad.
    virtual void HandleOnAdClosed();
    // Raises OnAdOpen and reports the advert's start.
    virtual void HandleOnAdOpen();
    virtual void HandleOnAdFailedToLoad(const std::string& message);
    virtual void HandleOnAdLoaded();
    virtual void HandleOnAdFailedToShow();

protected:
    explicit AdLoader(Platform::AdFormat format) : m_Format(format) {}
    // A copy hears nothing yet: its own subscribers come with its scene.
    AdLoader(const AdLoader& other)
        : Engine::Component(other), adUnitId(other.adUnitId), m_Format(other.m_Format)
    {
    }

    Platform::AdFormat Format() const { return m_Format; }
    // The run's SDK (set with GoogleAdmobAdsManager::SetService); null: nothing loads.
    static Platform::IAdService* Service();
    // The analytics service's standard ad-start event.
    static void ReportAdStart(bool rewarded, const std::string& placement);

private:
    Platform::AdFormat m_Format;
};

} // namespace Varnel::Ads
