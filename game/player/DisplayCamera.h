#pragma once

#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Engine
{
class Camera;
class GestureRecognizer;
class Transform;
} // namespace Engine

namespace Varnel
{

class InputController;

// The orbiting camera of the ship display in the menus and the shop: a pan turns it
// around the ship and tilts its pivot inside the vertical limits, a pinch zooms all
// three cameras together.
class DisplayCamera : public Engine::Component
{
public:
    // Authored.
    Engine::Transform* pivot = nullptr; // tilted up and down; may be none
    float sensitivity = 0.01f;
    std::pair<float, float> verticalRotationLimits{20.0f, 40.0f}; // pivot pitch, degrees
    // Always share one field of view; each may be none.
    Engine::Camera* sceneCamera = nullptr;
    Engine::Camera* jetCamera = nullptr;
    Engine::Camera* uiCamera = nullptr;
    float zoomSpeed = 1.0f;                                // degrees per unit of pinch
    std::pair<float, float> cameraFOVRange{60.0f, 120.0f}; // degrees
    float fov = 60.0f;

    static constexpr float ShopPitch = 30.0f; // degrees
    static constexpr float ShopYaw = -45.0f;
    static constexpr float ShopFieldOfView = 90.0f;

    // Meant for the menus' controls.
    void AllowZoom(bool value) { m_AllowZoom = value; }
    bool ZoomAllowed() const { return m_AllowZoom; }
    // Stored and given to all three cameras.
    void SetFOV(float value);
    // The shop's view: pivot pitch 30, own yaw -45, field of view 90.
    void OrientForShop();

    void HandleOnPanScreen(const Engine::GestureRecognizer& gesture);
    // The pinch's change of this update: above 1 when spreading.
    void HandleOnPinchScreen(float scaleMultiplier);

    // Start: pan and pinch heard when the scene has an input controller; zoom allowed;
    // the field of view taken from the jet camera.
    void Start() override;
    // OnDestroy: both subscriptions end.
    void OnDestroy() override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

private:
    Engine::Handle<InputController> m_Input;
    bool m_AllowZoom = false;
};

} // namespace Varnel
