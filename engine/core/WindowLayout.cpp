/*
 * Fits the game's picture into a window and turns pointer positions into picture pixels. The two
 * factories build a layout from a size in points and one in pixels; the conversions then scale by
 * drawable over window and subtract the picture's corner. The factories raise sizes to at least 1,
 * so that scale has no zero to divide by.
 */
#include "engine/core/WindowLayout.h"

#include <algorithm>
#include <cstdint>

#include <glm/common.hpp>

namespace Engine
{

namespace
{
glm::ivec2 AtLeastOne(glm::ivec2 size)
{
    return glm::max(size, glm::ivec2(1));
}
} // namespace

WindowLayout WindowLayout::Whole(glm::ivec2 window, glm::ivec2 drawable)
{
    WindowLayout layout;
    layout.m_Window = AtLeastOne(window);
    layout.m_Drawable = AtLeastOne(drawable);
    layout.m_Picture = PixelRect{0, 0, layout.m_Drawable.x, layout.m_Drawable.y};
    return layout;
}

WindowLayout WindowLayout::Portrait(glm::ivec2 window, glm::ivec2 drawable)
{
    WindowLayout layout;
    layout.m_Window = AtLeastOne(window);
    layout.m_Drawable = AtLeastOne(drawable);
    const glm::ivec2 picture = FitPortrait(layout.m_Drawable);
    // An odd pixel left over goes to the right or bottom bar.
    layout.m_Picture = PixelRect{(layout.m_Drawable.x - picture.x) / 2, (layout.m_Drawable.y - picture.y) / 2,
                                 picture.x, picture.y};
    return layout;
}

glm::ivec2 WindowLayout::FitPortrait(glm::ivec2 area)
{
    area = AtLeastOne(area);
    // In whole numbers, so a window already 9 : 16 (720 x 1280) keeps every pixel.
    const std::int64_t width = area.x;
    const std::int64_t height = area.y;
    // Cross-multiplied to compare shapes without fractions. 1000 x 2000 is narrower than 9 : 16,
    // so the width is kept and the height becomes 16004 / 9 = 1778.
    if (width * AspectHeight <= height * AspectWidth)
    {
        const std::int64_t fitted = (width * AspectHeight + AspectWidth / 2) / AspectWidth;
        return AtLeastOne({area.x, static_cast<int>(std::min(fitted, height))});
    }
    // Here the height is the limit: 1920 x 1080 gives a width of 9728 / 16 = 608.
    const std::int64_t fitted = (height * AspectWidth + AspectHeight / 2) / AspectHeight;
    return AtLeastOne({static_cast<int>(std::min(fitted, width)), area.y});
}

glm::ivec2 WindowLayout::FirstWindowSize(glm::ivec2 usable)
{
    return FitPortrait({usable.x, std::max(1, usable.y - TitleBarPoints)});
}

glm::vec2 WindowLayout::PixelsPerPoint() const
{
    return glm::vec2(m_Drawable) / glm::vec2(m_Window);
}

glm::vec2 WindowLayout::PictureOrigin() const
{
    return {static_cast<float>(m_Picture.x), static_cast<float>(m_Picture.y)};
}

glm::vec2 WindowLayout::WindowToPicture(glm::vec2 point) const
{
    // 800 x 600 points drawn in 1600 x 1200 pixels hold a picture 675 wide starting at 462, so x =
    // 400 becomes 800 - 462 = 338.
    return point * PixelsPerPoint() - PictureOrigin();
}

glm::vec2 WindowLayout::FractionToPicture(glm::vec2 fraction) const
{
    return WindowToPicture(fraction * glm::vec2(m_Window));
}

} // namespace Engine
