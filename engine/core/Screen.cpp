/*
 * Holds the picture size and display settings as shared statics. Outside Reset, sizes change
 * through SetLayout, which keeps m_Width and m_Height equal to the layout's picture.
 */
#include "engine/core/Screen.h"

#include <algorithm>

namespace Engine
{

void Screen::SetResolution(int width, int height, bool fullScreen)
{
    if (width <= 0 || height <= 0)
    {
        return;
    }
    SetSize(width, height);
    m_FullScreen = fullScreen;
    m_ResolutionRequested = true;
}

void Screen::SetSize(int width, int height)
{
    if (width > 0 && height > 0)
    {
        SetLayout(WindowLayout::Whole({width, height}));
    }
}

void Screen::SetLayout(const WindowLayout& layout)
{
    m_Layout = layout;
    m_Width = layout.Picture().width;
    m_Height = layout.Picture().height;
}

float Screen::RenderScale()
{
    if (m_RenderHeightLimit <= 0 || m_Height <= m_RenderHeightLimit)
    {
        return 1.0f;
    }
    // A limit of 720 on a picture 1280 high gives 0.5625; the lower clamp keeps a tiny limit from
    // reaching zero.
    return std::clamp(static_cast<float>(m_RenderHeightLimit) / static_cast<float>(m_Height), 0.01f, 1.0f);
}

DeviceOrientation Screen::Orientation()
{
    return m_Height >= m_Width ? DeviceOrientation::Portrait : DeviceOrientation::LandscapeLeft;
}

void Screen::Reset()
{
    m_Layout = WindowLayout{};
    // These repeat the initial values in the class, so a changed default has to be changed in both
    // places.
    m_Width = 720;
    m_Height = 1280;
    m_FullScreen = false;
    m_ResolutionRequested = false;
    m_KeepPortrait = true;
    m_RenderHeightLimit = 0;
    m_VSyncCount = 1;
    m_TargetFrameRate = -1;
}

} // namespace Engine
