#pragma once

#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/render/Ray.h"

namespace Engine
{

enum class CameraClearFlags
{
    Skybox,     // the scene's sky (background colour when the scene has none)
    SolidColor, // backgroundColor
    Depth,      // keeps what earlier cameras drew, clears depth only (overlays, cockpit)
    Nothing
};

// A perspective view of the scene. Screen points are window pixels with the origin at
// the bottom left and z the distance in world units in front of the camera; viewport
// points are the same in 0..1. Projection reads Screen::Width/Height, so it works
// headless from the window size setting.
class Camera : public Component
{
public:
    float fieldOfView = 60.0f;    // vertical, degrees
    float nearClipPlane = 0.3f;   // world units
    float farClipPlane = 2000.0f; // world units
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    // Cameras draw in increasing depth; later ones draw over earlier ones.
    float depth = 0.0f;
    // Bloom and vignette over this camera's image (the chase camera switches it off on Low).
    bool postProcessing = false;

    // OnEnable / OnDisable: the camera draws only while active and enabled.
    void OnEnable() override;
    void OnDisable() override;

    // The first active camera tagged "MainCamera"; null when there is none.
    static Camera* Main();
    // Active cameras, sorted by depth (creation order among equal depths).
    static std::vector<Camera*> AllCameras();
    // The same into `cameras`, whose storage a renderer keeps from frame to frame.
    static void AllCameras(std::vector<Camera*>& cameras);

    float Aspect() const;
    // World to the camera's eye space: x right, y up, looking down -z (OpenGL convention).
    glm::mat4 WorldToCameraMatrix() const;
    glm::mat4 ProjectionMatrix() const;

    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    // From the camera through the pixel (bottom-left origin) into the scene.
    Ray ScreenPointToRay(const glm::vec3& screen) const;
    Ray ViewportPointToRay(const glm::vec3& viewport) const;
};

} // namespace Engine
