#pragma once

#include "engine/backend/sdl/GlRegion.h"

struct SDL_Window;

namespace Engine
{

// Shows a part of the back buffer in the window without swapping buffers, so the back
// buffer keeps every frame drawn into it and the next frame need redraw only what changed.
// Used only where that is both sound and worth it: software OpenGL (every pixel drawn or
// shown costs the processor, and there is no vertical sync to lose) in an X11 window whose
// GLX has GLX_MESA_copy_sub_buffer. Elsewhere frames are swapped and drawn whole.
class SubBufferPresenter
{
public:
    // For the window whose context is current; false (frames are then swapped) when this
    // way does not apply there.
    bool Open(SDL_Window* window);
    bool Active() const { return m_Display != nullptr; }
    // Copies `region` (window pixels, origin bottom-left) of the back buffer to the window.
    void Present(const GlRegion& region) const;

private:
    void* m_Display = nullptr; // the X11 Display
    unsigned long m_Drawable = 0;
};

} // namespace Engine
