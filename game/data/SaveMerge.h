#pragma once

#include "game/data/MiscelleneousData.h"
#include "game/data/PlayerSaveData.h"

namespace Varnel::Data
{

// Joins two versions of a save record that grew apart - two devices or two processes
// playing at once, or changes kept on this device while the cloud moved on - so that
// nothing either side earned is lost. `base` is the version both grew from; with it the
// changes of both sides are kept, without it (null) only what joins without counting
// anything twice.
//
// - Levels: per scene and level the better stars and the better score, and the higher
//   highest level index. Nothing here is ever lowered.
// - Ships: every ship either side owns, each stat at the higher upgrade; the colour of the
//   side that changed it.
// - Collected achievements: every one either side collected.
// - Lifetime counters: base plus the gains of both sides, never below either side's value
//   (without base: the larger).
// - Coins, gems and inventory counts: base plus the changes of both sides, so earnings and
//   spending on both are kept; never below 0, an item at 0 is gone (without base: mine for
//   the balances, the larger count for items).
// - Daily streak (days and last play date) and the booster price window (start and count)
//   stay pairs: the side that changed it; when both did, the later date (equal dates: the
//   higher count).
// - Selected ship: the side that changed it; mine when both did (the newest choice, as the
//   newest upload won before).
class SaveMerge
{
public:
    static PlayerSaveData Merge(const PlayerSaveData* base, const PlayerSaveData& mine,
                                const PlayerSaveData& theirs);
    // Every key of either; a key both changed keeps mine.
    static MiscelleneousData Merge(const MiscelleneousData* base, const MiscelleneousData& mine,
                                   const MiscelleneousData& theirs);

    // Whether theirs holds every lasting gain mine made over base: each better level result,
    // each ship and upgrade, each achievement. A version that lacks one of them cannot have
    // been built on mine, since merges never lose them.
    static bool HoldsGains(const PlayerSaveData& theirs, const PlayerSaveData& base,
                           const PlayerSaveData& mine);
    static bool HoldsGains(const MiscelleneousData&, const MiscelleneousData&, const MiscelleneousData&)
    {
        return true;
    }
};

} // namespace Varnel::Data
