#pragma once

#include "game/ads/AdReward.h"

namespace Varnel
{
class CurrencyPurchasePack;
}

namespace Varnel::Ads
{

// Coins or gems earned by advert: the pack's currency is deposited.
class CurrencyRewardedVideoAdRewardable : public AdReward
{
public:
    // Authored.
    CurrencyPurchasePack* pack = nullptr;

protected:
    void Receive() override;
};

} // namespace Varnel::Ads
