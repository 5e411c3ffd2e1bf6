/*
 * Turns pan gestures into a yaw of this object and a pitch of its pivot, and pinches into one
 * field of view for up to three cameras. Start subscribes both handlers to the scene's
 * InputController, and OnDestroy takes them back through the handle kept there. Zooming and the
 * shop view both write through SetFOV, which keeps the stored value and the cameras in step.
 */
#include "game/player/DisplayCamera.h"

#include <algorithm>

#include "engine/core/ReferenceMap.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/GestureRecognizer.h"
#include "engine/input/ScaleGestureRecognizer.h"
#include "engine/render/Camera.h"
#include "game/player/InputController.h"

namespace Varnel
{

namespace
{
// Euler angles read back in [0, 360); a limit range such as (20, 40) is meant in (-180, 180].
float Signed(float degrees)
{
    // 350 becomes -10, so a clamp to (20, 40) gives 20; unconverted, it would jump to 40.
    return degrees > 180.0f ? degrees - 360.0f : degrees;
}
} // namespace

void DisplayCamera::Start()
{
    if (InputController* input = InputController::Instance())
    {
        m_Input = input;
        input->OnPanScreen.Add([this](const Engine::GestureRecognizer& g) { HandleOnPanScreen(g); }, this);
        input->OnPinchScreen.Add(
            [this](const Engine::GestureRecognizer&, const Engine::ScaleGestureRecognizer& s)
            { HandleOnPinchScreen(s.ScaleMultiplier()); },
            this);
    }
    m_AllowZoom = true;
    if (jetCamera)
    {
        // Only the stored value is taken over here; the other two cameras keep their own until the
        // first SetFOV.
        fov = jetCamera->fieldOfView;
    }
}

void DisplayCamera::OnDestroy()
{
    if (InputController* input = m_Input.Get())
    {
        input->OnPanScreen.RemoveOwner(this);
        input->OnPinchScreen.RemoveOwner(this);
    }
}

void DisplayCamera::RemapReferences(const Engine::ReferenceMap& map)
{
    map.Remap(pivot);
    map.Remap(sceneCamera);
    map.Remap(jetCamera);
    map.Remap(uiCamera);
}

void DisplayCamera::SetFOV(float value)
{
    fov = value;
    for (Engine::Camera* camera : {sceneCamera, jetCamera, uiCamera})
    {
        if (camera)
        {
            camera->fieldOfView = value;
        }
    }
}

void DisplayCamera::OrientForShop()
{
    if (pivot)
    {
        const glm::vec3 local = pivot->LocalEulerAngles();
        pivot->SetLocalEulerAngles(glm::vec3(ShopPitch, local.y, local.z));
    }
    const glm::vec3 own = GetTransform().EulerAngles();
    GetTransform().SetEulerAngles(glm::vec3(own.x, ShopYaw, own.z));
    SetFOV(ShopFieldOfView);
}

void DisplayCamera::HandleOnPanScreen(const Engine::GestureRecognizer& gesture)
{
    const float frame = Engine::Time::DeltaTime();
    const glm::vec3 own = GetTransform().EulerAngles();
    // The frame time makes the turn independent of the frame rate: a velocity of 500 at
    // sensitivity 0.01 over 0.02 s turns 0.1 degrees.
    GetTransform().SetEulerAngles(glm::vec3(own.x, own.y + gesture.VelocityX() * sensitivity * frame, own.z));
    if (pivot)
    {
        const glm::vec3 local = pivot->LocalEulerAngles();
        const float pitch = std::clamp(Signed(local.x) - gesture.VelocityY() * sensitivity * frame,
                                       verticalRotationLimits.first, verticalRotationLimits.second);
        pivot->SetLocalEulerAngles(glm::vec3(pitch, local.y, local.z));
    }
}

void DisplayCamera::HandleOnPinchScreen(float scaleMultiplier)
{
    if (!m_AllowZoom)
    {
        return;
    }
    // The change adds to the stored fov: from 90, a multiplier of 1.1 at zoomSpeed 1 gives 90.1.
    SetFOV(
        std::clamp(fov + zoomSpeed * (scaleMultiplier - 1.0f), cameraFOVRange.first, cameraFOVRange.second));
}

} // namespace Varnel
