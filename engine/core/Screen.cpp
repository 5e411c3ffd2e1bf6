#include "engine/core/Screen.h"

namespace Engine
{

void Screen::SetResolution(int width, int height, bool fullScreen)
{
    if (width <= 0 || height <= 0)
    {
        return;
    }
    m_Width = width;
    m_Height = height;
    m_FullScreen = fullScreen;
}

void Screen::SetSize(int width, int height)
{
    if (width > 0 && height > 0)
    {
        m_Width = width;
        m_Height = height;
    }
}

DeviceOrientation Screen::Orientation()
{
    return m_Height >= m_Width ? DeviceOrientation::Portrait : DeviceOrientation::LandscapeLeft;
}

void Screen::Reset()
{
    m_Width = 720;
    m_Height = 1280;
    m_FullScreen = false;
    m_VSyncCount = 1;
    m_TargetFrameRate = -1;
}

} // namespace Engine
