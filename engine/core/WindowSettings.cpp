/*
 * Chooses the size and mode of a run's first window and keeps the latest ones in the preferences.
 * FirstWindow reads the three keys that Remember writes. LayOut passes the layout and the full
 * screen flag on to Screen and stores nothing itself.
 */
#include "engine/core/WindowSettings.h"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/core/Preferences.h"
#include "engine/core/Screen.h"
#include "engine/core/WindowLayout.h"

namespace Engine
{

namespace
{
constexpr const char* WidthKey = "Window Width";
constexpr const char* HeightKey = "Window Height";
constexpr const char* FullScreenKey = "Window Full Screen";
} // namespace

WindowSettings::Window WindowSettings::FirstWindow(glm::ivec2 usable)
{
    usable = glm::max(usable, glm::ivec2(MinimumWidth, MinimumHeight));
    // A requested resolution wins outright: it is neither fitted to the display nor mixed with
    // stored values.
    if (Screen::ResolutionRequested())
    {
        return {{Screen::Width(), Screen::Height()}, Screen::FullScreen()};
    }
    // Full screen when the game asks for it (a command line) or the last run ended in it.
    Window window{WindowLayout::FirstWindowSize(usable),
                  Screen::FullScreen() || Preferences::GetInt(FullScreenKey, 0) != 0};
    const int width = Preferences::GetInt(WidthKey, 0);
    const int height = Preferences::GetInt(HeightKey, 0);
    // A missing key reads as 0, so without both sizes the 9 : 16 window stays.
    if (width > 0 && height > 0)
    {
        // The display may be smaller than last time, and the file is the player's to edit.
        window.size = {std::clamp(width, MinimumWidth, std::max(MinimumWidth, usable.x)),
                       std::clamp(height, MinimumHeight, std::max(MinimumHeight, usable.y))};
    }
    return window;
}

void WindowSettings::LayOut(glm::ivec2 window, glm::ivec2 drawable, bool fullScreen)
{
    Screen::SetLayout(Screen::KeepPortrait() ? WindowLayout::Portrait(window, drawable)
                                             : WindowLayout::Whole(window, drawable));
    Screen::SetFullScreen(fullScreen);
}

void WindowSettings::Remember(glm::ivec2 windowSize, bool fullScreen)
{
    // Compared first, so repeated reports of an unchanged window write nothing.
    if (Preferences::GetInt(FullScreenKey, 0) != (fullScreen ? 1 : 0))
    {
        Preferences::SetInt(FullScreenKey, fullScreen ? 1 : 0);
    }
    // The stored size stays untouched here, while the full screen flag above has already been
    // updated.
    if (fullScreen || windowSize.x < MinimumWidth || windowSize.y < MinimumHeight)
    {
        return;
    }
    if (Preferences::GetInt(WidthKey, 0) != windowSize.x || Preferences::GetInt(HeightKey, 0) != windowSize.y)
    {
        Preferences::SetInt(WidthKey, windowSize.x);
        Preferences::SetInt(HeightKey, windowSize.y);
    }
}

} // namespace Engine
