#pragma once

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

// The window (or, headless, the pretend screen) the game draws into. The backend
// applies requested changes at the start of the next frame.
class Screen
{
public:
    static int Width() { return m_Width; }
    static int Height() { return m_Height; }
    static bool FullScreen() { return m_FullScreen; }
    // Size in pixels; the backend reports the real size back through SetSize.
    static void SetResolution(int width, int height, bool fullScreen);
    static void SetSize(int width, int height);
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
    inline static int m_VSyncCount = 1;
    inline static int m_TargetFrameRate = -1;
};

} // namespace Engine
