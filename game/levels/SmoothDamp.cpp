/*
 * Moves a value toward a target with a damped spring whose velocity the caller keeps between
 * calls. SmoothDamp runs SpringStep on each axis and then stops at the target if the result went
 * past it; SmoothDampAngle picks the shorter arc first.
 */
#include "game/levels/SmoothDamp.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace Varnel
{

glm::vec3 SmoothDamp(const glm::vec3& current, const glm::vec3& target, glm::vec3& velocity, float smoothTime,
                     float deltaTime)
{
    // Velocity stays untouched, and the division by deltaTime below never sees zero.
    if (deltaTime <= 0.0f)
    {
        return current;
    }
    glm::vec3 output;
    for (int axis = 0; axis < 3; ++axis)
    {
        output[axis] = SpringStep(current[axis], target[axis], velocity[axis], smoothTime, deltaTime);
    }
    // Arrived past the target: stop on it.
    if (glm::dot(target - current, output - target) > 0.0f)
    {
        output = target;
        // Zero, since output was just set to the target.
        velocity = (output - target) / deltaTime;
    }
    return output;
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime)
{
    // Unwrap the target onto the shorter arc.
    float delta = std::fmod(target - current, 360.0f);
    // From 350 to 10 the difference is -340, which becomes 20; the spring then heads for 370, so
    // results can leave 0 to 360.
    if (delta > 180.0f)
    {
        delta -= 360.0f;
    }
    else if (delta < -180.0f)
    {
        delta += 360.0f;
    }
    return SpringStep(current, current + delta, velocity, smoothTime, deltaTime);
}

float SpringStep(float current, float target, float& velocity, float smoothTime, float deltaTime)
{
    smoothTime = std::max(0.0001f, smoothTime);
    // A spring of angular frequency 2 / smoothTime, integrated with the usual Pade
    // approximation of exp(-x).
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // For smoothTime 0.2 and deltaTime 0.1, x is 1 and decay about 0.368, close to exp(-1).
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    return target + (change + temp) * decay;
}

} // namespace Varnel
