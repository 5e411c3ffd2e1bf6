/*
 * Copies parts of the back buffer straight to an X11 window in place of a buffer swap. Open checks
 * the window system, the current GLX drawable, the renderer and the extension, and stores the
 * display only when they pass; Present does nothing without it. The window's GL context must
 * already be current when Open runs.
 */
#include "engine/backend/sdl/SubBufferPresenter.h"

#include <string_view>

#include <SDL.h>
#include <SDL_syswm.h>
#include <epoxy/gl.h>
#include <epoxy/glx.h>

namespace Engine
{

namespace
{

bool SoftwareRenderer()
{
    // Without a current context glGetString returns null, which counts as not software.
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    if (renderer == nullptr)
    {
        return false;
    }
    const std::string_view name(renderer);
    return name.find("llvmpipe") != std::string_view::npos || name.find("softpipe") != std::string_view::npos ||
           name.find("swrast") != std::string_view::npos;
}

} // namespace

bool SubBufferPresenter::Open(SDL_Window* window)
{
    // Cleared first, so that a failed reopening leaves the presenter inactive.
    m_Display = nullptr;
    SDL_SysWMinfo info;
    // SDL reads this version to learn the struct's layout, so it must be set before the query.
    SDL_VERSION(&info.version);
    if (window == nullptr || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11)
    {
        return false;
    }
    Display* display = info.info.x11.display;
    const GLXDrawable drawable = glXGetCurrentDrawable();
    if (display == nullptr || drawable == 0 || !SoftwareRenderer() ||
        !epoxy_has_glx_extension(display, DefaultScreen(display), "GLX_MESA_copy_sub_buffer"))
    {
        return false;
    }
    m_Display = display;
    m_Drawable = drawable;
    return true;
}

void SubBufferPresenter::Present(const GlRegion& region) const
{
    if (m_Display == nullptr || region.Empty())
    {
        return;
    }
    glXCopySubBufferMESA(static_cast<Display*>(m_Display), m_Drawable, region.x, region.y, region.width,
                         region.height);
}

} // namespace Engine
