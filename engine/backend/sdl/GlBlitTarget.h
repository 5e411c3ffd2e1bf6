#pragma once

#include <epoxy/gl.h>

namespace Engine
{

// A framebuffer of renderbuffers that is drawn into and then copied out with blits: an
// RGBA colour buffer, and a depth buffer when asked for.
class GlBlitTarget
{
public:
    GlBlitTarget() = default;
    GlBlitTarget(const GlBlitTarget&) = delete;
    GlBlitTarget& operator=(const GlBlitTarget&) = delete;
    ~GlBlitTarget() { Release(); }

    // Makes it `width` x `height` afresh; false when the driver cannot draw into it.
    bool Make(int width, int height, bool depth);
    void Release();

    GLuint Framebuffer() const { return m_Framebuffer; }
    int Width() const { return m_Width; }
    int Height() const { return m_Height; }

private:
    GLuint m_Framebuffer = 0;
    GLuint m_Color = 0;
    GLuint m_Depth = 0;
    int m_Width = 0;
    int m_Height = 0;
};

} // namespace Engine
