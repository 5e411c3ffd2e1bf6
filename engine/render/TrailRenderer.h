#pragma once

#include <deque>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace Engine
{

// A ribbon behind a moving object (missile smoke, wing-tip streaks): the object's
// positions of the last `time` seconds of game time, drawn as a camera-facing strip
// that narrows and fades from the newest point to the oldest.
class TrailRenderer : public Component
{
public:
    struct Point
    {
        glm::vec3 position{0.0f};
        double time = 0.0; // game time it was recorded
    };

    float time = 1.0f;       // seconds a point lives
    float startWidth = 1.0f; // world units, at the object
    float endWidth = 0.0f;   // at the oldest point
    Color startColor = Color::White();
    Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
    float minVertexDistance = 0.1f; // world units between recorded points
    bool emitting = true;
    bool additive = false;
    // Longer trails drop their oldest points first.
    static constexpr std::size_t MaxPoints = 256;

    void OnEnable() override;
    // LateUpdate: drops expired points and records the object's position.
    void LateUpdate() override;
    // OnDisable: the trail is cleared, so a pooled missile does not drag its last flight.
    void OnDisable() override;

    void Clear() { m_Points.clear(); }
    // Oldest first.
    const std::deque<Point>& Points() const { return m_Points; }

    // Active trails in enable order.
    static const std::vector<TrailRenderer*>& All();

private:
    std::deque<Point> m_Points;
};

} // namespace Engine
