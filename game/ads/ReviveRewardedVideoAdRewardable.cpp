/*
 * Revives the running mission; Revive's result is dropped, as nobody waits for it.
 */
#include "game/ads/ReviveRewardedVideoAdRewardable.h"

#include "game/ads/MissionRevive.h"

namespace Varnel::Ads
{

void ReviveRewardedVideoAdRewardable::MissionReviveNow()
{
    MissionRevive::Revive();
}

} // namespace Varnel::Ads
