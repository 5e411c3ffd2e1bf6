#pragma once

#include <functional>
#include <string>

#include "game/ads/AdLoader.h"

namespace Varnel::Ads
{

// The video the player chooses to watch for a reward.
class RewardedVideoAd : public AdLoader
{
public:
    // The reward of the current show: only the callback of the last ShowAd.
    Engine::Event<> OnAdRewarded;
    Engine::Event<> OnAdStarted;

    RewardedVideoAd() : AdLoader(Platform::AdFormat::Rewarded) {}

    // callback is the only reward subscriber from now on; the video is shown when loaded,
    // else OnAdFailedToShow. A video watched after this loader's scene has gone still
    // grants its callback, exactly once, so the callback must not hold on to scene objects.
    void ShowAd(std::function<void()> callback);
    // As above; without a loaded video logs "Failed to show ad" and calls failCallback,
    // as it does when the loaded video then fails to play.
    void ShowAd(std::function<void()> rewardCallback, std::function<void()> failCallback);

    void HandleOnAdRewarded();
    void HandleOnAdStarted();

private:
    void Show(std::function<void()> reward, std::function<void()> fail);
};

} // namespace Varnel::Ads
