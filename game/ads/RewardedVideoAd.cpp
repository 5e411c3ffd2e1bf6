/*
 * Shows a video and pays its reward by one of two routes. Both ShowAd forms end in Show, which
 * makes the callback the reward subscriber and also keeps a copy in the finished callback. While
 * the loader lives the reward goes through OnAdRewarded; once it has gone the kept copy is called
 * directly, so one finish never pays by both routes.
 */
#include "game/ads/RewardedVideoAd.h"

#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "platform/ads/IAdService.h"

namespace Varnel::Ads
{

void RewardedVideoAd::ShowAd(std::function<void()> callback)
{
    Show(std::move(callback), nullptr);
}

void RewardedVideoAd::ShowAd(std::function<void()> rewardCallback, std::function<void()> failCallback)
{
    if (!IsLoaded())
    {
        Engine::Log::Info("Failed to show ad");
    }
    // An empty failCallback is swapped for one that does nothing; the shorter ShowAd passes null
    // instead, and Show accepts either.
    Show(std::move(rewardCallback), failCallback ? std::move(failCallback) : std::function<void()>([] {}));
}

void RewardedVideoAd::Show(std::function<void()> reward, std::function<void()> fail)
{
    // Clearing drops the previous show's callback, which this video would otherwise pay again.
    OnAdRewarded.Clear();
    OnAdRewarded.Add([] {});
    if (reward)
    {
        // Copied, not moved: the finished callback below still needs reward for the case where the
        // loader has gone.
        OnAdRewarded.Add(reward);
    }
    Platform::IAdService* service = Service();
    if (!service || !IsLoaded())
    {
        HandleOnAdFailedToShow();
        if (fail)
        {
            fail();
        }
        return;
    }
    Engine::Handle<RewardedVideoAd> self(this);
    Platform::IAdService::ShowCallbacks callbacks;
    callbacks.opened = [self]
    {
        if (RewardedVideoAd* ad = self.Get())
        {
            ad->HandleOnAdOpen();
        }
    };
    callbacks.started = [self]
    {
        if (RewardedVideoAd* ad = self.Get())
        {
            ad->HandleOnAdStarted();
        }
    };
    callbacks.finished =
        [self, reward = std::move(reward), fail = std::move(fail)](const Platform::AdResult& result)
    {
        RewardedVideoAd* ad = self.Get();
        switch (result.outcome)
        {
        case Platform::AdOutcome::Watched:
            if (ad)
            {
                ad->HandleOnAdRewarded();
                ad->HandleOnAdClosed();
            }
            else if (reward)
            {
                // The scene changed while the video played: the player still earned it.
                reward();
            }
            return;
        case Platform::AdOutcome::Skipped:
            if (ad)
            {
                ad->HandleOnAdClosed(); // closed early: no reward
            }
            return;
        case Platform::AdOutcome::Failed:
        case Platform::AdOutcome::NotLoaded:
            // Unlike the reward, fail is called only while the loader lives.
            if (ad)
            {
                ad->HandleOnAdFailedToShow();
                ad->RequestAd();
                if (fail)
                {
                    fail();
                }
            }
            return;
        }
    };
    service->Show(Platform::AdFormat::Rewarded, adUnitId, std::move(callbacks));
}

void RewardedVideoAd::HandleOnAdRewarded()
{
    OnAdRewarded.Raise();
}

void RewardedVideoAd::HandleOnAdStarted()
{
    OnAdStarted.Raise();
}

} // namespace Varnel::Ads
