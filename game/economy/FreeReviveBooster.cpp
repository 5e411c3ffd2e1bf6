/*
 * Spends one booster, then requests the full repair through a LocalPlayer event.
 */
#include "game/economy/FreeReviveBooster.h"

#include "game/core/LocalPlayer.h"

namespace Varnel
{

void FreeReviveBooster::Use()
{
    Booster::Use();
    LocalPlayer::OnRepairToFullRequested.Raise();
}

} // namespace Varnel
