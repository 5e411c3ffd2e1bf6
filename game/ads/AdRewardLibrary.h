#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/DataAsset.h"
#include "game/ads/AdReward.h"
#include "game/economy/CurrencyPurchasePack.h"

namespace Varnel::Ads
{

// The authored advertising: the application and ad unit identifiers, the interstitial
// counter's start and cap, and the rewards offered for watching a video.
class AdRewardLibrary : public Engine::DataAsset
{
public:
    std::string applicationId;
    std::string interstitialAdUnitId;
    std::string rewardedAdUnitId;
    int noAdsCount = 0;
    int maxInterstitialsPerRun = 0;
    std::vector<std::unique_ptr<AdReward>> rewards;
    // The packs the currency rewards complete.
    std::vector<std::unique_ptr<CurrencyPurchasePack>> packs;

    AdReward* Find(const std::string& id) const
    {
        for (const auto& reward : rewards)
        {
            if (reward->id == id)
            {
                return reward.get();
            }
        }
        return nullptr;
    }
};

} // namespace Varnel::Ads
