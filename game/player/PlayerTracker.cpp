/*
 * Copies the jet's position onto this object on the chosen axes, once per frame.
 */
#include "game/player/PlayerTracker.h"

#include "engine/core/Transform.h"
#include "game/core/LocalPlayer.h"

namespace Varnel
{

void PlayerTracker::LateUpdate()
{
    const Engine::Transform* jet = LocalPlayer::Transform();
    if (!jet || !(followPlayerX || followPlayerY || followPlayerZ))
    {
        return;
    }
    const glm::vec3 player = jet->Position();
    // Starts from the object's own position so that the axes not followed keep their value.
    newPos = GetTransform().Position();
    if (followPlayerX)
    {
        newPos.x = player.x;
    }
    if (followPlayerY)
    {
        newPos.y = player.y;
    }
    if (followPlayerZ)
    {
        newPos.z = player.z;
    }
    GetTransform().SetPosition(newPos);
}

} // namespace Varnel
