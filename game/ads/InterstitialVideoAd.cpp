/*
 * Shows one loaded interstitial and turns the service's answer into calls on the loader's own
 * handlers. Watched and skipped both count as closed, since no reward hangs on the difference; any
 * other outcome is a failed show.
 */
#include "game/ads/InterstitialVideoAd.h"

#include "engine/core/Handle.h"
#include "platform/ads/IAdService.h"

namespace Varnel::Ads
{

void InterstitialVideoAd::ShowAd()
{
    Platform::IAdService* service = Service();
    if (!service || !IsLoaded())
    {
        HandleOnAdFailedToShow();
        return;
    }
    // The service may answer after this loader's scene has gone. The callbacks therefore hold a
    // handle instead of this, and do nothing once it gives null.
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

} // namespace Varnel::Ads
