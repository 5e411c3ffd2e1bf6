/*
 * Draws every value from one shared generator, so after a given seed the order and number of calls
 * decide all later results. The circle and sphere functions redraw until a point fits, so they use
 * a varying number of draws.
 */
#include "engine/core/Random.h"

#include <cmath>

#include <glm/geometric.hpp>

namespace Engine
{

float Random::Range(float min, float max)
{
    if (max < min)
    {
        std::swap(min, max);
    }
    // 24 random bits over [0, 2^24] so that both ends can come out.
    const std::uint32_t bits = m_Generator() % ((1u << 24) + 1u);
    const float t = static_cast<float>(bits) / static_cast<float>(1u << 24);
    return min + (max - min) * t;
}

int Random::Range(int min, int max)
{
    if (max <= min)
    {
        return min;
    }
    // The distribution includes both ends, hence max - 1: Range(0, 3) gives 0, 1 or 2.
    std::uniform_int_distribution<int> distribution(min, max - 1);
    return distribution(m_Generator);
}

glm::vec2 Random::InsideUnitCircle()
{
    for (;;)
    {
        const glm::vec2 point(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(point, point) <= 1.0f)
        {
            return point;
        }
    }
}

glm::vec3 Random::InsideUnitSphere()
{
    for (;;)
    {
        const glm::vec3 point(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(point, point) <= 1.0f)
        {
            return point;
        }
    }
}

glm::vec3 Random::OnUnitSphere()
{
    for (;;)
    {
        const glm::vec3 point = InsideUnitSphere();
        const float length = glm::length(point);
        // A point almost at the centre has no dependable direction, and dividing by zero length
        // would give NaN.
        if (length > 1e-4f)
        {
            return point / length;
        }
    }
}

} // namespace Engine
