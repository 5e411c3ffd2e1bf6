/*
 * Overlaps two rectangles edge by edge: x spans 0..100 and 150..200 give left 150, right 100, and
 * width -50 clamped to 0.
 */
#include "engine/ui/Rect.h"

#include <algorithm>

namespace Engine
{

Rect Rect::Intersect(const Rect& other) const
{
    const float left = std::max(x, other.x);
    const float top = std::max(y, other.y);
    const float right = std::min(XMax(), other.XMax());
    const float bottom = std::min(YMax(), other.YMax());
    return Rect{left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
}

} // namespace Engine
