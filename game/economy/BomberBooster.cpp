/*
 * Spends one booster, then starts, re-arms or extends the airstrike held in bomberInstance.
 */
#include "game/economy/BomberBooster.h"

namespace Varnel
{

void BomberBooster::Use()
{
    Booster::Use();
    CallInSupport(airstrike, bomberInstance, glm::vec3(0.0f, 0.0f, SpawnZ));
}

} // namespace Varnel
