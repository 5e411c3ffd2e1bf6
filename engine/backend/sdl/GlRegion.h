#pragma once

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

    // `rect` (origin top-left) of a framebuffer `framebufferHeight` pixels high.
    static GlRegion FromTopLeft(const PixelRect& rect, int framebufferHeight)
    {
        return {rect.x, framebufferHeight - rect.y - rect.height, rect.width, rect.height};
    }
};

} // namespace Engine
