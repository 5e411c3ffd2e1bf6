#include "game/economy/SupportShipBooster.h"

#include "game/core/LocalPlayer.h"

namespace Varnel
{

void SupportShipBooster::Use()
{
    Booster::Use();
    // Only a new jet is placed: a running one is where it flies.
    CallInSupport(supportShip, supportShipInstance,
                  LocalPlayer::Position() + glm::vec3(0.0f, 0.0f, SpawnAhead));
}

} // namespace Varnel
