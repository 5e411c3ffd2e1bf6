#include "engine/backend/sdl/SkyImage.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Engine
{

SkyImage::~SkyImage()
{
    Release();
}

bool SkyImage::NeedsShading(const SkyUniforms& sky, int width, int height) const
{
    return !m_Shaded || m_Framebuffer == 0 || width != m_RegionWidth || height != m_RegionHeight ||
           !(sky == m_Shown);
}

bool SkyImage::BeginShading(const SkyUniforms& sky, int width, int height)
{
    if (width != m_RegionWidth || height != m_RegionHeight)
    {
        Resize(width, height);
    }
    if (m_Framebuffer == 0)
    {
        return false;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
    glViewport(0, 0, m_Width, m_Height);
    glDisable(GL_SCISSOR_TEST);
    m_Shown = sky;
    m_Shaded = true;
    return true;
}

void SkyImage::CopyTo(GLuint framebuffer, const GlRegion& region) const
{
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_Framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(0, 0, m_Width, m_Height, region.x, region.y, region.x + region.width,
                      region.y + region.height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

void SkyImage::Resize(int width, int height)
{
    Release();
    m_RegionWidth = width;
    m_RegionHeight = height;
    m_Width = std::max(1, (width + Divisor - 1) / Divisor);
    m_Height = std::max(1, (height + Divisor - 1) / Divisor);
    glGenRenderbuffers(1, &m_Color);
    glBindRenderbuffer(GL_RENDERBUFFER, m_Color);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, m_Width, m_Height);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glGenFramebuffers(1, &m_Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_Color);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete)
    {
        Log::Warning("The sky's image of {}x{} cannot be drawn into; the sky is shaded at full size", m_Width,
                     m_Height);
        Release();
        m_RegionWidth = width; // tried once per size, not every frame
        m_RegionHeight = height;
    }
}

void SkyImage::Release()
{
    if (m_Framebuffer != 0)
    {
        glDeleteFramebuffers(1, &m_Framebuffer);
        glDeleteRenderbuffers(1, &m_Color);
    }
    m_Framebuffer = 0;
    m_Color = 0;
    m_RegionWidth = 0;
    m_RegionHeight = 0;
    m_Width = 0;
    m_Height = 0;
    m_Shaded = false;
}

} // namespace Engine
