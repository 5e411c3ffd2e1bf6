#pragma once

#include <glm/vec2.hpp>

namespace Engine
{

// An axis-aligned rectangle in window pixels, origin at the top-left corner, y down.
struct Rect
{
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    float XMax() const { return x + width; }
    float YMax() const { return y + height; }
    glm::vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Left and top edges inside, right and bottom edges outside, so neighbours never share a pixel.
    bool Contains(glm::vec2 point) const
    {
        return point.x >= x && point.x < XMax() && point.y >= y && point.y < YMax();
    }
    // The overlap of two rectangles; width or height 0 when they do not meet.
    Rect Intersect(const Rect& other) const;

    bool operator==(const Rect&) const = default;
};

} // namespace Engine
