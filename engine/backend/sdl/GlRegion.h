#pragma once

#include <algorithm>

#include "engine/core/WindowLayout.h"

namespace Engine
{

// A rectangle of a framebuffer as OpenGL counts it: origin at the bottom-left corner.
struct GlRegion
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool Empty() const { return width <= 0 || height <= 0; }
    bool operator==(const GlRegion&) const = default;

    // `rect` (origin top-left) of a framebuffer `framebufferHeight` pixels high.
    static GlRegion FromTopLeft(const PixelRect& rect, int framebufferHeight)
    {
        return {rect.x, framebufferHeight - rect.y - rect.height, rect.width, rect.height};
    }
    // The smallest region holding both; an empty one adds nothing.
    static GlRegion Union(const GlRegion& a, const GlRegion& b)
    {
        if (a.Empty())
        {
            return b.Empty() ? GlRegion{} : b;
        }
        if (b.Empty())
        {
            return a;
        }
        const int left = std::min(a.x, b.x);
        const int bottom = std::min(a.y, b.y);
        return {left, bottom, std::max(a.x + a.width, b.x + b.width) - left,
                std::max(a.y + a.height, b.y + b.height) - bottom};
    }
    // What both cover; empty (all zero) when they do not meet.
    static GlRegion Intersection(const GlRegion& a, const GlRegion& b)
    {
        const int left = std::max(a.x, b.x);
        const int bottom = std::max(a.y, b.y);
        const int right = std::min(a.x + a.width, b.x + b.width);
        const int top = std::min(a.y + a.height, b.y + b.height);
        if (right <= left || top <= bottom)
        {
            return {};
        }
        return {left, bottom, right - left, top - bottom};
    }
};

} // namespace Engine
