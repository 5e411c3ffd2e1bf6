#include "game/combat/AIPathFinderSpawner.h"

namespace Varnel::Combat
{

PathDetector* AIPathFinderSpawner::GetPathDetectorToUse()
{
    if (instancePool.empty())
    {
        return nullptr;
    }
    PathDetector* detector = instancePool.front();
    instancePool.erase(instancePool.begin());
    activePool.push_back(detector);
    ++spawnCount;
    return detector;
}

} // namespace Varnel::Combat
