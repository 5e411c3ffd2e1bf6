#pragma once

#include <glm/vec2.hpp>

namespace Engine
{

// The window the player left, kept in the preferences across runs, and the first window
// of a run: the size the game asked for (Screen::SetResolution before the window opens),
// else the size and full screen of the last run fitted to this display, else a 9 : 16
// window as tall as the display's usable area allows. Full screen as well when the game
// asked for it.
class WindowSettings
{
public:
    struct Window
    {
        glm::ivec2 size{0, 0}; // points
        bool fullScreen = false;

        bool operator==(const Window&) const = default;
    };

    // `usable`: the display's usable area in points (SDL_GetDisplayUsableBounds).
    static Window FirstWindow(glm::ivec2 usable);
    // The window as it is now: a windowed size is kept as the size to come back to; in full
    // screen only the full screen is, so leaving it later returns to the last window.
    static void Remember(glm::ivec2 windowSize, bool fullScreen);

    // Every backend's report of its window (`window` points drawn in `drawable` pixels): the
    // picture is laid out in it (Screen::Layout) and the window remembered.
    static void WindowChanged(glm::ivec2 window, glm::ivec2 drawable, bool fullScreen)
    {
        LayOut(window, drawable, fullScreen);
        Remember(window, fullScreen);
    }
    // The layout only: a window that is not to be remembered (maximised).
    static void LayOut(glm::ivec2 window, glm::ivec2 drawable, bool fullScreen);
    // The smallest window remembered or opened, in points.
    static constexpr int MinimumWidth = 90;
    static constexpr int MinimumHeight = 90;
};

} // namespace Engine
