#pragma once

#include <epoxy/gl.h>

#include "engine/backend/sdl/GlRegion.h"
#include "engine/backend/sdl/GlShader.h"

namespace Engine
{

// Bloom and vignette over what the cameras drew so far in the picture: the frame is
// shrunk to an eighth, its bright part blurred into a glow image, and one blended
// full-picture pass adds the glow and darkens the edges. Software rendering pays per
// texture read, so the full-size pass reads only the small glow image, once.
class PostProcess
{
public:
    PostProcess() = default;
    PostProcess(const PostProcess&) = delete;
    PostProcess& operator=(const PostProcess&) = delete;
    ~PostProcess();

    bool Init();
    // Processes `region` of `framebuffer` in place; `clearDepth` for cameras that draw over
    // the processed image. Leaves the scissor test on, at the region.
    void Apply(GLuint framebuffer, const GlRegion& region, bool clearDepth);

    static constexpr int GlowDivisor = 8;

private:
    struct Target
    {
        GLuint framebuffer = 0;
        GLuint color = 0;
    };
    static Target MakeTarget(int width, int height);
    static void Release(Target& target);
    void Resize(int width, int height);
    void DrawFullScreen();

    GlShader m_GlowShader;
    GlShader m_PostShader;
    Target m_Small; // the frame, shrunk
    Target m_Glow;  // its bright part, blurred
    GLuint m_EmptyVao = 0;
    int m_Width = 0;
    int m_Height = 0;
};

} // namespace Engine
