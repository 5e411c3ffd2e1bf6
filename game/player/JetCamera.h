#pragma once

#include <utility>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace Varnel
{

class ShipMovementSettings;

// The chase camera of a mission: follows the jet along z, and sideways and up and down
// by the share of the gap that trackDamping closes each frame.
class JetCamera : public Engine::Component
{
public:
    // Authored.
    std::pair<float, float> trackDamping{0.2f, 0.2f};
    bool smooth = true;
    float smoothMoveTime = 0.12f; // seconds
    std::pair<float, float> horizontalMovementMinMax{-15.0f, 15.0f};
    ShipMovementSettings* settings = nullptr;
    glm::vec3 offset{0.0f, 2.0f, -9.0f}; // from the followed point, world units
    // The most the camera may trail the jet sideways, world units: a narrow portrait view
    // loses the jet past this, however the smoothing lags. Negative: no limit.
    float maxSideLag = -1.0f;
    glm::vec3 moveSmoothVelocity{0.0f};
    float horizontalOffsetMultiplier = 1.0f;

    // Start: the camera's sideways range over the jet's.
    void Start() override;
    // LateUpdate: every object has moved.
    void LateUpdate() override;
};

} // namespace Varnel
