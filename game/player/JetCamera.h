#pragma once

#include <utility>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace Engine
{
class Camera;
class ReferenceMap;
} // namespace Engine

namespace Varnel
{

namespace Performance
{
class PerformanceSettings;
}

class ShipMovementSettings;

// The chase camera of a mission: follows the jet along z, and sideways and up and down
// by the share of the gap that trackDamping closes each frame. Its post pass (bloom and
// vignette) is on at the High performance level only.
class JetCamera : public Engine::Component
{
public:
    // Authored.
    std::pair<float, float> trackDamping{0.2f, 0.2f};
    bool smooth = true;
    float smoothMoveTime = 0.12f; // seconds
    std::pair<float, float> horizontalMovementMinMax{-15.0f, 15.0f};
    ShipMovementSettings* settings = nullptr;
    // The camera whose post pass the performance level switches (this object's when unset).
    Engine::Camera* postProcessCamera = nullptr;
    Performance::PerformanceSettings* performanceSettings = nullptr;
    glm::vec3 offset{0.0f, 2.0f, -9.0f}; // from the followed point, world units
    // The most the camera may trail the jet sideways, world units: a narrow portrait view
    // loses the jet past this, however the smoothing lags. Negative: no limit.
    float maxSideLag = -1.0f;
    glm::vec3 moveSmoothVelocity{0.0f};
    float horizontalOffsetMultiplier = 1.0f;

    // Start: the camera's sideways range over the jet's; follows the performance level.
    void Start() override;
    // LateUpdate: every object has moved.
    void LateUpdate() override;
    // OnDestroy: stops following the performance level, which outlives the scene.
    void OnDestroy() override;

    void HandleOnPerformanceSettingsUpdated(int level);
    void RemapReferences(const Engine::ReferenceMap& map) override;
};

} // namespace Varnel
