#pragma once

#include <glm/vec3.hpp>

namespace Varnel
{

// Critically damped approach of `current` to `target` over about `smoothTime` seconds;
// `velocity` (units per second) carries the motion between calls. Never overshoots.
glm::vec3 SmoothDamp(const glm::vec3& current, const glm::vec3& target, glm::vec3& velocity, float smoothTime,
                     float deltaTime);

// The same spring for an angle in degrees, toward the target along the shorter arc.
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime);

// One step of the spring behind both, on one axis. Unlike SmoothDamp it does not stop on
// the target: a fast approach may pass it a little and swing back.
float SpringStep(float current, float target, float& velocity, float smoothTime, float deltaTime);

} // namespace Varnel
