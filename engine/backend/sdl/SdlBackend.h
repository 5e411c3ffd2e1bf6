#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/Backend.h"
#include "engine/core/FramePacer.h"

struct SDL_Window;
union SDL_Event;

namespace Engine
{

class SceneRenderer;
class UiRenderer;

// The desktop window: SDL2 with an OpenGL 3.3 core context (through libepoxy), portrait
// 720 x 1280 unless Screen says otherwise, resizable, F11 for full screen. Each frame
// draws every active camera's view of the scene and then the UI. Runs without any
// display server under SDL_VIDEODRIVER=offscreen (Mesa's software renderer).
class SdlBackend : public Backend
{
public:
    SdlBackend();
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    bool Open() override;
    // Window events, resizes and the game's requested window changes; every event also
    // goes to the input layer. Closing the window asks the application to quit.
    void PollEvents() override;
    void Render() override;
    // Draws the last frame again and writes it as an RGB PNG. False (with a log line)
    // when the backend is not open or the file cannot be written.
    bool SaveScreenshot(const std::filesystem::path& file) override;
    // Holds Screen::TargetFrameRate when one is set, else the display's refresh rate unless
    // vertical sync holds it (see FramePacer).
    void PaceFrame(double frameStartSeconds) override;
    const char* Name() const override { return "sdl"; }

    // Whether a window would show: SDL falls back to its invisible offscreen driver when no
    // display answers, so that counts as none unless SDL_VIDEODRIVER asked for it.
    static bool DisplayAvailable();
    // The window's icon, `size` x `size` straight RGBA pixels; kept when the window opens later.
    void SetIcon(std::vector<std::uint8_t> rgba, int size);

    bool IsOpen() const { return m_Context != nullptr; }
    // Meshes drawn in the last frame (after culling), for benchmarks.
    int DrawnMeshes() const;
    // Waits until the frame has been drawn to the last pixel: an off-screen surface
    // never presents, so without this a benchmark would time only the queuing.
    void Finish();

private:
    void DrawFrame();
    void HandleWindowEvent(const SDL_Event& event);
    void ApplyRequestedScreen();
    void ReadDrawableSize();
    void ToggleFullScreen();
    void ApplySwapInterval();
    // Hertz; 0 when the display does not say.
    int DisplayRefreshRate() const;
    void ReportStartUp();
    void ApplyIcon();

    SDL_Window* m_Window = nullptr;
    void* m_Context = nullptr; // SDL_GLContext
    std::unique_ptr<SceneRenderer> m_Scene;
    std::unique_ptr<UiRenderer> m_Ui;
    int m_Width = 0; // drawable pixels
    int m_Height = 0;
    bool m_FullScreen = false;
    int m_SwapInterval = -2; // as last applied; -2: never
    bool m_VSyncGranted = false;
    bool m_VSyncRefusalLogged = false;
    FramePacer m_Pacer;
    bool m_Presented = false;
    std::vector<std::uint8_t> m_Icon;
    int m_IconSize = 0;
};

} // namespace Engine
