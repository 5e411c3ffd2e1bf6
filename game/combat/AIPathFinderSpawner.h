#pragma once

#include "game/core/Spawner.h"
#include "game/levels/PathDetector.h"

namespace Varnel::Combat
{

// A pool of free-path probes. The AI jets use their own probes; this one is kept for
// scenes that want to hand probes out.
class AIPathFinderSpawner : public Spawner<PathDetector>
{
public:
    int spawnCount = 0; // probes handed out

    // The first free probe, moved to the active list and counted; none when the pool is empty.
    // It is not switched on.
    PathDetector* GetPathDetectorToUse();
};

} // namespace Varnel::Combat
