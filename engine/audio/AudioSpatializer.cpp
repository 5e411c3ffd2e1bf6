/*
 * Computes how loud and how far to one side a sound is heard. Compute gets the level from
 * Attenuation and the pan from the listener's right axis, and Blend then mixes that result with a
 * plain stereo setting.
 */
#include "engine/audio/AudioSpatializer.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/Transform.h"

namespace Engine
{

float AudioSpatializer::Attenuation(float distance, float minDistance, float maxDistance)
{
    // Keeps the divisions below away from zero.
    minDistance = std::max(minDistance, 0.001f);
    if (distance <= minDistance)
    {
        return 1.0f;
    }
    if (distance >= maxDistance)
    {
        return 0.0f;
    }
    // min/d falls from 1 to min/max over the range; shift and scale it to end at 0.
    const float floorLevel = minDistance / maxDistance;
    // With a range of 1 to 5, distance 2 gives (0.5 - 0.2) / 0.8 = 0.375. The early returns
    // guarantee minDistance < maxDistance here, so the divisor is positive.
    return (minDistance / distance - floorLevel) / (1.0f - floorLevel);
}

AudioSpatializer::Result AudioSpatializer::Compute(const glm::vec3& source, const Transform* listener,
                                                   float minDistance, float maxDistance)
{
    if (!listener)
    {
        return Result{1.0f, 0.0f};
    }
    const glm::vec3 offset = source - listener->Position();
    const float distance = glm::length(offset);
    const float attenuation = Attenuation(distance, minDistance, maxDistance);
    // Too close to have a usable direction, and dividing by a zero distance would give an invalid
    // pan.
    if (distance < 1e-4f)
    {
        return Result{attenuation, 0.0f};
    }
    const float pan = std::clamp(glm::dot(offset / distance, listener->Right()), -1.0f, 1.0f);
    return Result{attenuation, pan};
}

AudioSpatializer::Result AudioSpatializer::Blend(const Result& spatial, float stereoPan, float spatialBlend)
{
    const float blend = std::clamp(spatialBlend, 0.0f, 1.0f);
    return Result{1.0f + (spatial.attenuation - 1.0f) * blend, stereoPan + (spatial.pan - stereoPan) * blend};
}

} // namespace Engine
