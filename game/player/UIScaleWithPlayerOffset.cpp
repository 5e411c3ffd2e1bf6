/*
 * Copies the main camera's pitch once at start, then sets the scale straight from the distance
 * instead of compounding it: offset 20 with scaleFactor 0.1 gives 2 on each axis.
 */
#include "game/player/UIScaleWithPlayerOffset.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace Varnel
{

void UIScaleWithPlayerOffset::Start()
{
    if (const Engine::Camera* camera = Engine::Camera::Main())
    {
        const glm::vec3 own = GetTransform().EulerAngles();
        GetTransform().SetEulerAngles(glm::vec3(camera->GetTransform().EulerAngles().x, own.y, own.z));
    }
}

void UIScaleWithPlayerOffset::ScaleForOffset(float offset, float /*deltaTime*/)
{
    GetTransform().SetLocalScale(glm::vec3(offset * scaleFactor));
}

} // namespace Varnel
