/*
 * Converts points between world, viewport and screen space for the cameras that a shared registry
 * holds while they are enabled. Each conversion reads the transform, lens fields and window size
 * afresh, so a change counts from the next call. World points go through the view and projection
 * matrices; the way back uses neither and builds a ray from the field of view. Screen versions
 * rescale to or from 0..1 and delegate.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/InsertionSort.h"
#include "engine/core/Screen.h"
#include "engine/render/RenderRegistry.h"

namespace Engine
{

void Camera::OnEnable()
{
    RenderRegistry<Camera>::Add(this);
}

void Camera::OnDisable()
{
    RenderRegistry<Camera>::Remove(this);
}

Camera* Camera::Main()
{
    for (Camera* camera : RenderRegistry<Camera>::Items())
    {
        if (camera->GetGameObject().CompareTag("MainCamera"))
        {
            return camera;
        }
    }
    return nullptr;
}

std::vector<Camera*> Camera::AllCameras()
{
    std::vector<Camera*> cameras;
    AllCameras(cameras);
    return cameras;
}

void Camera::AllCameras(std::vector<Camera*>& cameras)
{
    const std::vector<Camera*>& registered = RenderRegistry<Camera>::Items();
    // Sorts a copy, so the registry keeps its own order; assign reuses whatever capacity the
    // caller's vector already has.
    cameras.assign(registered.begin(), registered.end());
    InsertionSort(cameras, [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
}

float Camera::Aspect() const
{
    return Screen::AspectRatio();
}

glm::mat4 Camera::WorldToCameraMatrix() const
{
    // A point 5 units ahead has z = 5 after the inverse pose and -5 after the flip. The flip also
    // reverses handedness: the determinant is -1.
    const Transform& transform = GetTransform();
    // Rigid pose only: a scaled camera object must not scale the view.
    glm::mat4 pose = glm::mat4_cast(transform.Rotation());
    pose[3] = glm::vec4(transform.Position(), 1.0f);
    // The engine looks down +z; OpenGL's eye space looks down -z.
    return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(pose);
}

glm::mat4 Camera::ProjectionMatrix() const
{
    return glm::perspective(glm::radians(fieldOfView), Aspect(), nearClipPlane, farClipPlane);
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const
{
    const glm::vec4 eye = WorldToCameraMatrix() * glm::vec4(world, 1.0f);
    const glm::vec4 clip = ProjectionMatrix() * eye;
    // With this projection clip.w is also -eye.z, so it reaches zero in the camera's own plane;
    // the 1e-6 keeps the division finite there.
    const float depthAhead = -eye.z;
    // Points behind the camera mirror through it, as they do in common engines; callers
    // check z < 0 to know.
    const float w = std::abs(clip.w) < 1e-6f ? 1e-6f : clip.w;
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, depthAhead};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const
{
    const glm::vec3 viewport = WorldToViewportPoint(world);
    return {viewport.x * Screen::Width(), viewport.y * Screen::Height(), viewport.z};
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const
{
    // Reverses WorldToViewportPoint for points ahead: with z = 10 and a ray whose forward part is
    // 0.5, the result lies 20 units along the ray.
    const Ray ray = ViewportPointToRay(viewport);
    // z is the distance along the camera's forward axis, not along the ray.
    const float along = glm::dot(ray.direction, GetTransform().Forward());
    return ray.origin + ray.direction * (viewport.z / (along > 1e-6f ? along : 1e-6f));
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const
{
    return ViewportToWorldPoint({screen.x / Screen::Width(), screen.y / Screen::Height(), screen.z});
}

Ray Camera::ViewportPointToRay(const glm::vec3& viewport) const
{
    const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
    // The centre (0.5, 0.5) gives (0, 0, 1); at 60 degrees the top edge gives y = 0.577. Aspect
    // widens x alone because the field of view is vertical. viewport.z is ignored.
    const glm::vec3 local{(viewport.x * 2.0f - 1.0f) * tanHalf * Aspect(),
                          (viewport.y * 2.0f - 1.0f) * tanHalf, 1.0f};
    const Transform& transform = GetTransform();
    return {transform.Position(), glm::normalize(transform.Rotation() * local)};
}

Ray Camera::ScreenPointToRay(const glm::vec3& screen) const
{
    return ViewportPointToRay({screen.x / Screen::Width(), screen.y / Screen::Height(), 0.0f});
}

} // namespace Engine
