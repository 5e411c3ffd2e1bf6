/*
 * Measures how far this object lies ahead of the jet along z and passes the distance to a virtual
 * hook.
 */
#include "game/player/ScaleWithPlayerOffset.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/core/LocalPlayer.h"

namespace Varnel
{

void ScaleWithPlayerOffset::Update()
{
    const Engine::Transform* jet = LocalPlayer::Transform();
    if (!jet)
    {
        return;
    }
    const float offset = GetTransform().Position().z - jet->Position().z;
    if (offset >= minOffset)
    {
        ScaleForOffset(offset, Engine::Time::DeltaTime());
    }
}

void ScaleWithPlayerOffset::ScaleForOffset(float offset, float deltaTime)
{
    // Growth compounds: offset 10, scaleFactor 1 and a 0.02 s frame multiply the scale by 1.2.
    GetTransform().SetLocalScale(GetTransform().LocalScale() * (1.0f + scaleFactor * offset * deltaTime));
}

} // namespace Varnel
