/*
 * Hands out pooled probes and counts only successful takes, so an empty pool leaves spawnCount
 * unchanged.
 */
#include "game/combat/AIPathFinderSpawner.h"

namespace Varnel::Combat
{

PathDetector* AIPathFinderSpawner::GetPathDetectorToUse()
{
    PathDetector* detector = TakeFromPool(0);
    if (!detector)
    {
        return nullptr;
    }
    ++spawnCount;
    return detector;
}

} // namespace Varnel::Combat
