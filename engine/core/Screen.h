#pragma once

#include "engine/core/WindowLayout.h"

namespace Engine
{

enum class DeviceOrientation
{
    Unknown,
    Portrait,
    PortraitUpsideDown,
    LandscapeLeft,
    LandscapeRight,
    FaceUp,
    FaceDown
};

// The picture the game draws (or, headless, the pretend screen): in a window it is the
// 9 : 16 part of the drawable that Layout() places. The backend applies a requested full
// screen at the start of the next frame and reports every window change through SetLayout.
class Screen
{
public:
    // The picture, in pixels.
    static int Width() { return m_Width; }
    static int Height() { return m_Height; }
    static bool FullScreen() { return m_FullScreen; }
    // A picture of exactly this size: headless, the pretend screen; before the window
    // opens, the size its first window is asked to have (instead of one fitted to the display).
    static void SetResolution(int width, int height, bool fullScreen);
    // The picture fills a pretend screen of this size (headless and tests).
    static void SetSize(int width, int height);
    static void SetFullScreen(bool fullScreen) { m_FullScreen = fullScreen; }
    // Whether SetResolution chose the size since the last Reset.
    static bool ResolutionRequested() { return m_ResolutionRequested; }

    // Whether the picture keeps 9 : 16 in a window of another shape (the game's portrait
    // layout), else fills the window (tests and tools that draw no portrait UI). On by default.
    static bool KeepPortrait() { return m_KeepPortrait; }
    static void SetKeepPortrait(bool keep) { m_KeepPortrait = keep; }

    // Where the picture sits in the window and how pointer positions map onto it.
    static const WindowLayout& Layout() { return m_Layout; }
    // The backend's report of the window: the picture takes the layout's size.
    static void SetLayout(const WindowLayout& layout);

    // The 3D view is drawn at most this many pixels high and scaled up to the picture (a
    // performance level's rendering resolution); 0: at the picture's own size. The UI is
    // always drawn at full size.
    static void SetRenderHeightLimit(int pixels) { m_RenderHeightLimit = pixels > 0 ? pixels : 0; }
    static int RenderHeightLimit() { return m_RenderHeightLimit; }
    // The 3D view's pixels per picture pixel, in (0, 1].
    static float RenderScale();

    static int VSyncCount() { return m_VSyncCount; }
    static void SetVSyncCount(int count) { m_VSyncCount = count; }
    // -1: as fast as the display allows.
    static int TargetFrameRate() { return m_TargetFrameRate; }
    static void SetTargetFrameRate(int framesPerSecond) { m_TargetFrameRate = framesPerSecond; }

    // Portrait when taller than wide, else landscape left.
    static DeviceOrientation Orientation();
    static float AspectRatio() { return m_Height > 0 ? static_cast<float>(m_Width) / m_Height : 1.0f; }

    static void Reset();

private:
    inline static int m_Width = 720;
    inline static int m_Height = 1280;
    inline static bool m_FullScreen = false;
    inline static bool m_ResolutionRequested = false;
    inline static bool m_KeepPortrait = true;
    inline static WindowLayout m_Layout{};
    inline static int m_RenderHeightLimit = 0;
    inline static int m_VSyncCount = 1;
    inline static int m_TargetFrameRate = -1;
};

} // namespace Engine
