#pragma once

#include <glm/vec3.hpp>

namespace Engine
{

class Transform;

// Distance attenuation and stereo pan of a sound at a point, heard by a listener.
class AudioSpatializer
{
public:
    struct Result
    {
        float attenuation; // 0..1
        float pan;         // -1 left .. 1 right
    };

    // Inverse-distance roll-off: full level inside minDistance, silent from maxDistance
    // on, continuous in between. Distances in world units.
    static float Attenuation(float distance, float minDistance, float maxDistance);

    // The pan is the sideways share of the direction to the source, measured along the
    // listener's right axis; a source straight ahead, behind or on top is centred.
    static Result Compute(const glm::vec3& source, const Transform* listener, float minDistance,
                          float maxDistance);

    // Mixes a 2D setting (level 1, `stereoPan`) and the 3D result by `spatialBlend` (0..1).
    static Result Blend(const Result& spatial, float stereoPan, float spatialBlend);
};

} // namespace Engine
