#pragma once

#include <glm/vec2.hpp>

namespace Engine
{

// A rectangle of whole drawable pixels, origin at the top-left corner, y down.
struct PixelRect
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
};

// Where the game's picture sits in the window. The game is laid out for a portrait phone,
// so in a window of any other shape the picture keeps 9 : 16 and is centred, with bars on
// the two sides it does not reach. The window counts in points (its size and the mouse),
// the drawable in pixels (more of them on a high-density display); Screen::Width/Height are
// the picture's pixels, and every pointer position goes through WindowToPicture, so what
// is clicked is what is drawn there whatever the window, the full screen or the density.
class WindowLayout
{
public:
    static constexpr int AspectWidth = 9;
    static constexpr int AspectHeight = 16;
    // Points the window manager's title bar is assumed to take above a window.
    static constexpr int TitleBarPoints = 40;

    // The picture fills a window of `size` points and pixels (the headless pretend screen).
    static WindowLayout Whole(glm::ivec2 size) { return Whole(size, size); }
    // The picture fills a window of `window` points drawn in `drawable` pixels.
    static WindowLayout Whole(glm::ivec2 window, glm::ivec2 drawable);
    // The 9 : 16 picture centred in a window of `window` points drawn in `drawable` pixels.
    static WindowLayout Portrait(glm::ivec2 window, glm::ivec2 drawable);

    // The largest 9 : 16 size inside `area`, at least 1 x 1.
    static glm::ivec2 FitPortrait(glm::ivec2 area);
    // The first window in points on a display whose usable area (without panels and docks)
    // is `usable`: 9 : 16, as tall as fits below a title bar.
    static glm::ivec2 FirstWindowSize(glm::ivec2 usable);

    glm::ivec2 WindowSize() const { return m_Window; }
    // In drawable pixels.
    const PixelRect& Picture() const { return m_Picture; }

    // A window point (the mouse; origin top-left) to picture pixels (origin top-left). Points
    // over the bars land outside the picture, where nothing of the UI is.
    glm::vec2 WindowToPicture(glm::vec2 point) const;
    // A position as a fraction of the window (touch fingers) to picture pixels.
    glm::vec2 FractionToPicture(glm::vec2 fraction) const;

    bool operator==(const WindowLayout&) const = default;

private:
    glm::vec2 PixelsPerPoint() const;
    glm::vec2 PictureOrigin() const;

    glm::ivec2 m_Window{720, 1280};
    glm::ivec2 m_Drawable{720, 1280};
    PixelRect m_Picture{0, 0, 720, 1280};
};

} // namespace Engine
