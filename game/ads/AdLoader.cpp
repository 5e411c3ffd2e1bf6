#include "game/ads/AdLoader.h"

#include "engine/core/Log.h"
#include "game/ads/GoogleAdmobAdsManager.h"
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

void AdLoader::HandleOnAdLeavingApplication()
{
    OnAdLeavingApplication.Raise();
}

void AdLoader::HandleOnAdClosed()
{
    OnAdClosed.Raise();
    RequestAd();
}

void AdLoader::HandleOnAdOpen()
{
    OnAdOpen.Raise();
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
