/*
 * Passes load requests to the run's ad service and turns the answers into events. RequestAd sends
 * the request, and its answer comes back through HandleOnAdLoaded or HandleOnAdFailedToLoad. No
 * loaded flag is kept here: IsLoaded asks the service each time, by format and unit, so its answer
 * can change between two calls.
 */
#include "game/ads/AdLoader.h"

#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "game/ads/GoogleAdmobAdsManager.h"
#include "platform/ads/IAdService.h"
#include "platform/analytics/Analytics.h"

namespace Varnel::Ads
{

Platform::IAdService* AdLoader::Service()
{
    return GoogleAdmobAdsManager::Service();
}

void AdLoader::ReportAdStart(bool rewarded, const std::string& placement)
{
    Platform::AnalyticsEvent event;
    event.kind = "ad_start";
    event.parameters["rewarded"] = rewarded;
    event.parameters["ad_network"] = std::string("admob");
    event.parameters["placement"] = placement;
    Platform::Analytics::Instance().Report(std::move(event));
}

void AdLoader::Awake()
{
    RequestAd();
}

bool AdLoader::IsLoaded() const
{
    Platform::IAdService* service = Service();
    return service && service->IsLoaded(m_Format, adUnitId);
}

void AdLoader::RequestAd()
{
    Platform::IAdService* service = Service();
    if (!service)
    {
        // With no service the request ends silently: neither the loaded nor the failed event is
        // raised.
        return;
    }
    // The SDK answers later; a loader removed by then hears nothing.
    Engine::Handle<AdLoader> self(this);
    service->Load(m_Format, adUnitId,
                  [self](bool loaded, const std::string& message)
                  {
                      if (AdLoader* ad = self.Get())
                      {
                          // Both handlers are virtual, so a derived loader's override receives the
                          // answer.
                          loaded ? ad->HandleOnAdLoaded() : ad->HandleOnAdFailedToLoad(message);
                      }
                  });
}

void AdLoader::HandleOnAdLeavingApplication()
{
    OnAdLeavingApplication.Raise();
}

void AdLoader::HandleOnAdClosed()
{
    // Subscribers hear of the close before the next request goes out.
    OnAdClosed.Raise();
    RequestAd();
}

void AdLoader::HandleOnAdOpen()
{
    OnAdOpen.Raise();
    // The ad unit id serves as the placement in the report.
    ReportAdStart(m_Format == Platform::AdFormat::Rewarded, adUnitId);
}

void AdLoader::HandleOnAdFailedToLoad(const std::string& message)
{
    Engine::Log::Info("Ad failed to load: " + message);
    OnAdFailedToLoad.Raise(message);
}

void AdLoader::HandleOnAdLoaded()
{
    OnAdLoaded.Raise();
}

void AdLoader::HandleOnAdFailedToShow()
{
    OnAdFailedToShow.Raise();
}

} // namespace Varnel::Ads
