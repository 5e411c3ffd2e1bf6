#include "game/ads/InterstitialVideoAd.h"

#include "engine/core/Handle.h"
#include "platform/ads/IAdService.h"

namespace Varnel::Ads
{

void InterstitialVideoAd::Awake()
{
    RequestAd();
}

bool InterstitialVideoAd::IsLoaded() const
{
    Platform::IAdService* service = Service();
    return service && service->IsLoaded(Platform::AdFormat::Interstitial, adUnitId);
}

void InterstitialVideoAd::RequestAd()
{
    Platform::IAdService* service = Service();
    if (!service)
    {
        return;
    }
    // The SDK answers later; a loader removed by then hears nothing.
    Engine::Handle<InterstitialVideoAd> self(this);
    service->Load(Platform::AdFormat::Interstitial, adUnitId,
                  [self](bool loaded, const std::string& message)
                  {
                      if (InterstitialVideoAd* ad = self.Get())
                      {
                          loaded ? ad->HandleOnAdLoaded() : ad->HandleOnAdFailedToLoad(message);
                      }
                  });
}

void InterstitialVideoAd::ShowAd()
{
    Platform::IAdService* service = Service();
    if (!service || !IsLoaded())
    {
        HandleOnAdFailedToShow();
        return;
    }
    Engine::Handle<InterstitialVideoAd> self(this);
    Platform::IAdService::ShowCallbacks callbacks;
    callbacks.opened = [self]
    {
        if (InterstitialVideoAd* ad = self.Get())
        {
            ad->HandleOnAdOpen();
        }
    };
    callbacks.finished = [self](const Platform::AdResult& result)
    {
        InterstitialVideoAd* ad = self.Get();
        if (!ad)
        {
            return;
        }
        if (result.outcome == Platform::AdOutcome::Watched || result.outcome == Platform::AdOutcome::Skipped)
        {
            ad->HandleOnAdClosed();
            return;
        }
        ad->HandleOnAdFailedToShow();
        // The failed show used the ad up: load the next one, or none would come this scene.
        ad->RequestAd();
    };
    service->Show(Platform::AdFormat::Interstitial, adUnitId, std::move(callbacks));
}

void InterstitialVideoAd::HandleOnAdOpen()
{
    AdLoader::HandleOnAdOpen();
    ReportAdStart(false, adUnitId);
}

} // namespace Varnel::Ads
