#pragma once

#include "game/ads/AdReward.h"

namespace Varnel::Ads
{

// A revive after death earned by advert; nothing when no mission runs by then.
class ReviveRewardedVideoAdRewardable : public AdReward
{
protected:
    void Receive() override { MissionReviveNow(); }

private:
    static void MissionReviveNow();
};

} // namespace Varnel::Ads
