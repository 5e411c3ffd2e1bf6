/*
 * Adds a glow to a region of a framebuffer and scales the picture beneath it, in three steps.
 * Apply blits the region into a small target, runs the glow shader from there into a second small
 * target, then blends that over the region. Both targets follow the region's size and are rebuilt
 * when it changes. Init has to succeed first, as it supplies the programs and the vertex array the
 * passes draw with.
 */
#include "engine/backend/sdl/PostProcess.h"

#include <algorithm>
#include <string>

#include "engine/backend/sdl/ShaderSources.h"

namespace Engine
{

namespace
{
// Rounds down but never below 1, since a texture without area cannot be drawn into: 1080 gives
// 135, 5 gives 1.
int Shrunk(int size)
{
    return std::max(1, size / PostProcess::GlowDivisor);
}
} // namespace

PostProcess::~PostProcess()
{
    Release(m_Small);
    Release(m_Glow);
    if (m_EmptyVao != 0)
    {
        glDeleteVertexArrays(1, &m_EmptyVao);
    }
}

bool PostProcess::Init()
{
    // GLSL wants the version line ahead of all other code, so it is put in front of each source
    // here.
    const std::string vertex = std::string("#version 330 core\n") + ShaderSources::FullScreenVertex;
    const std::string glow = std::string("#version 330 core\n") + ShaderSources::GlowFragment;
    const std::string post = std::string("#version 330 core\n") + ShaderSources::PostFragment;
    glGenVertexArrays(1, &m_EmptyVao);
    return m_GlowShader.Build("glow", vertex.c_str(), glow.c_str()) &&
           m_PostShader.Build("post", vertex.c_str(), post.c_str());
}

PostProcess::Target PostProcess::MakeTarget(int width, int height)
{
    Target target;
    glGenTextures(1, &target.color);
    glBindTexture(GL_TEXTURE_2D, target.color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &target.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.color, 0);
    return target;
}

void PostProcess::Release(Target& target)
{
    if (target.framebuffer != 0)
    {
        glDeleteFramebuffers(1, &target.framebuffer);
        glDeleteTextures(1, &target.color);
    }
    target = Target{};
}

void PostProcess::Resize(int width, int height)
{
    Release(m_Small);
    Release(m_Glow);
    m_Width = width;
    m_Height = height;
    m_Small = MakeTarget(Shrunk(width), Shrunk(height));
    m_Glow = MakeTarget(Shrunk(width), Shrunk(height));
}

// No vertex buffer is attached, so the vertex shader must produce the three corners itself; the
// core profile still demands a bound vertex array.
void PostProcess::DrawFullScreen()
{
    glBindVertexArray(m_EmptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}

void PostProcess::Apply(GLuint framebuffer, const GlRegion& region, bool clearDepth)
{
    const int width = region.width;
    const int height = region.height;
    // Only the size matters here; a region that merely moves keeps its targets.
    if (width != m_Width || height != m_Height || m_Small.framebuffer == 0)
    {
        Resize(width, height);
    }
    const int smallWidth = Shrunk(width);
    const int smallHeight = Shrunk(height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    // The scissor would cut the blit and the small passes to the region's corner.
    glDisable(GL_SCISSOR_TEST);

    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_Small.framebuffer);
    glBlitFramebuffer(region.x, region.y, region.x + width, region.y + height, 0, 0, smallWidth, smallHeight,
                      GL_COLOR_BUFFER_BIT, GL_LINEAR);

    // A second target is needed because a texture cannot be sampled while it is being drawn into.
    glBindFramebuffer(GL_FRAMEBUFFER, m_Glow.framebuffer);
    glViewport(0, 0, smallWidth, smallHeight);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, m_Small.color);
    m_GlowShader.Use();
    m_GlowShader.Set(Uniform::Small, 0);
    m_GlowShader.Set(Uniform::Texel, glm::vec2(1.0f / smallWidth, 1.0f / smallHeight));
    DrawFullScreen();

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(region.x, region.y, width, height);
    glScissor(region.x, region.y, width, height);
    glEnable(GL_SCISSOR_TEST);
    glBindTexture(GL_TEXTURE_2D, m_Glow.color);
    glEnable(GL_BLEND);
    // The result is source + destination * source alpha, so one pass both adds and darkens: glow
    // 0.1 with alpha 0.8 over 0.5 gives 0.1 + 0.4 = 0.5.
    glBlendFunc(GL_ONE, GL_SRC_ALPHA);
    m_PostShader.Use();
    m_PostShader.Set(Uniform::Glow, 0);
    DrawFullScreen();
    glDisable(GL_BLEND);
    // Clearing obeys the scissor set above, so depth outside the region survives. Depth test,
    // blending and face culling stay off for the caller to set again.
    if (clearDepth)
    {
        glClear(GL_DEPTH_BUFFER_BIT);
    }
}

} // namespace Engine
