/*
 * Builds and frees an off-screen framebuffer whose colour and optional depth live in
 * renderbuffers, which can be drawn to and blitted from but not sampled as textures. Make first
 * releases what was held, so it also serves for resizing. Release zeroes every handle and size, so
 * repeating it is harmless.
 */
#include "engine/backend/sdl/GlBlitTarget.h"

namespace Engine
{

namespace
{

GLuint Renderbuffer(GLenum format, int width, int height)
{
    GLuint renderbuffer = 0;
    glGenRenderbuffers(1, &renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    return renderbuffer;
}

} // namespace

bool GlBlitTarget::Make(int width, int height, bool depth)
{
    Release();
    m_Width = width;
    m_Height = height;
    m_Color = Renderbuffer(GL_RGBA8, width, height);
    glGenFramebuffers(1, &m_Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_Color);
    if (depth)
    {
        m_Depth = Renderbuffer(GL_DEPTH_COMPONENT24, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_Depth);
    }
    // On failure the objects are kept, and their handles stay set until the next Make or Release.
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // Framebuffer 0 is left bound, whichever was bound before.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return complete;
}

void GlBlitTarget::Release()
{
    if (m_Framebuffer != 0)
    {
        glDeleteFramebuffers(1, &m_Framebuffer);
        glDeleteRenderbuffers(1, &m_Color);
        if (m_Depth != 0)
        {
            glDeleteRenderbuffers(1, &m_Depth);
        }
    }
    m_Framebuffer = 0;
    m_Color = 0;
    m_Depth = 0;
    m_Width = 0;
    m_Height = 0;
}

} // namespace Engine
