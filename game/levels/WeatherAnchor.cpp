/*
 * Sets the position outright in LateUpdate, with no smoothing; rotation stays untouched.
 */
#include "game/levels/WeatherAnchor.h"

#include "engine/core/Transform.h"
#include "game/core/LocalPlayer.h"

namespace Varnel
{

void WeatherAnchor::LateUpdate()
{
    GetTransform().SetPosition(LocalPlayer::Position() + offset);
}

} // namespace Varnel
