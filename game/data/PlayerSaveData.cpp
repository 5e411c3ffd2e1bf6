/*
 * Stamps both dates of a fresh record with one clock reading; LastPlayDate must stay declared
 * before BoosterPurchaseTime, which copies it.
 */
#include "game/data/PlayerSaveData.h"

#include "game/data/LocalTime.h"

namespace Varnel::Data
{

PlayerSaveData::PlayerSaveData() : LastPlayDate(LocalTime::Now()), BoosterPurchaseTime(LastPlayDate)
{
}

} // namespace Varnel::Data
