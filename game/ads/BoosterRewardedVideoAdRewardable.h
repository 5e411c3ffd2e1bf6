#pragma once

#include "game/ads/AdReward.h"

namespace Varnel
{
class Booster;
}

namespace Varnel::Ads
{

// A booster earned by advert: granted exactly as a bought one.
class BoosterRewardedVideoAdRewardable : public AdReward
{
public:
    // Authored.
    Booster* booster = nullptr;

protected:
    void Receive() override;
};

} // namespace Varnel::Ads
