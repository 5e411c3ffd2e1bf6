#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/backend/sdl/FrameDamage.h"
#include "engine/backend/sdl/GlRegion.h"
#include "engine/backend/sdl/SubBufferPresenter.h"
#include "engine/core/Backend.h"
#include "engine/core/FramePacer.h"

struct SDL_Window;
union SDL_Event;

namespace Engine
{

class SceneRenderer;
class UiRenderer;

// The desktop window: SDL2 with an OpenGL 3.3 core context (through libepoxy), resizable,
// F11 for full screen. It opens as WindowSettings::FirstWindow says (the last run's window,
// else 9 : 16 as tall as the display allows) and the game never resizes it. Each frame
// draws every active camera's view of the scene and then the UI into the 9 : 16 picture
// that Screen::Layout places in the window, with dark bars round it. Runs without any
// display server under SDL_VIDEODRIVER=offscreen (Mesa's software renderer). Where the
// back buffer can be kept from frame to frame (SubBufferPresenter), a frame redraws and
// shows only what changed since the last one, and nothing when nothing did.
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
    // The X11 window class and the Wayland app id, before Open: the desktop entry's name (and
    // StartupWMClass), whatever the binary is called, so the launcher matches the window to
    // its entry and icon. SDL's own when empty.
    void SetWindowClass(std::string windowClass) { m_WindowClass = std::move(windowClass); }
    // The window's icon, `size` x `size` straight RGBA pixels; kept when the window opens later.
    void SetIcon(std::vector<std::uint8_t> rgba, int size);

    bool IsOpen() const { return m_Context != nullptr; }
    // Meshes drawn in the last frame (after culling), for benchmarks.
    int DrawnMeshes() const;
    // Waits until the frame has been drawn to the last pixel: an off-screen surface
    // never presents, so without this a benchmark would time only the queuing.
    void Finish();
    // Tests: frames are drawn into a back buffer taken to keep the last frame (an offscreen
    // surface that is never swapped), redrawing only what changed, as a kept back buffer is.
    void KeepBackBufferForTests() { m_KeepBackBuffer = true; }
    // What the last frame redrew (window pixels, origin bottom-left).
    const GlRegion& LastRedrawn() const { return m_LastRedrawn; }
    // The back buffer as it is, RGB rows bottom-up; empty when the backend is not open.
    std::vector<unsigned char> ReadBackBuffer() const;

private:
    // Draws the frame, only what changed unless `whole` (LastRedrawn says what).
    void DrawFrame(bool whole);
    // How many frames old the back buffer is before this frame is drawn; 0 when unknown.
    int BackBufferAge() const;
    void HandleWindowEvent(const SDL_Event& event);
    void ApplyRequestedScreen();
    // Lays the picture out again when the window's size, density or full screen changed.
    void ReadWindow();
    void SetFullScreen(bool fullScreen);
    void ApplySwapInterval();
    // SDL's invisible drivers, whose display sizes are not the player's.
    static bool OffscreenDriver();
    // Whether waiting for vertical sync holds the frame rate, so the pacer need not.
    bool VSyncHoldsRate() const;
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
    int m_WindowWidth = 0; // points
    int m_WindowHeight = 0;
    bool m_FullScreen = false;
    int m_SwapInterval = -2; // as last applied; -2: never
    bool m_VSyncGranted = false;
    bool m_VSyncRefusalLogged = false;
    FramePacer m_Pacer;
    SubBufferPresenter m_Presenter;
    FrameDamage m_Damage;
    GlRegion m_LastRedrawn;
    bool m_KeepBackBuffer = false;
    bool m_ShowWhole = false; // the window was uncovered: show all of the kept frame again
    bool m_Presented = false;
    std::string m_WindowClass;
    std::vector<std::uint8_t> m_Icon;
    int m_IconSize = 0;
};

} // namespace Engine
