#include "engine/backend/sdl/SdlBackend.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>
#include <epoxy/gl.h>
#include <glm/vec3.hpp>

#include "engine/backend/sdl/GlRegion.h"
#include "engine/backend/sdl/SceneRenderer.h"
#include "engine/backend/sdl/SdlInput.h"
#include "engine/backend/sdl/UiRenderer.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/WindowSettings.h"

namespace Engine
{

namespace
{

// Mesa's software rasteriser starts a thread per processor, and every pass of every frame
// wakes them all: at this game's window sizes a few threads draw a frame almost as fast
// for far less CPU. About one per quarter megapixel of the first window, or per half
// megapixel when the run holds 30 frames a second or fewer (Low, Medium: two threads draw
// a mission frame well inside its 33 ms, and an idle menu's small redraws cost a third
// less than with four), unless the player has chosen (LP_NUM_THREADS, which other drivers
// ignore).
constexpr long PixelsPerRasteriserThread = 720L * 1280L / 4L;
constexpr int SlowFrameRate = 30;

void ChooseSoftwareRasteriserThreads(int width, int height)
{
    if (std::getenv("LP_NUM_THREADS") != nullptr)
    {
        return;
    }
    const int rate = Screen::TargetFrameRate();
    const long pixelsPerThread = rate > 0 && rate <= SlowFrameRate ? 2 * PixelsPerRasteriserThread
                                                                   : PixelsPerRasteriserThread;
    const long hardware = std::max(1u, std::thread::hardware_concurrency());
    const long threads =
        std::clamp(static_cast<long>(width) * height / pixelsPerThread, std::min(2L, hardware), hardware);
    setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 0);
}

// Round the portrait picture in a window of another shape: near the night sky of the menus.
constexpr glm::vec3 BarColor{0.02f, 0.025f, 0.04f};

// Points; the first display's whole area when its usable part is unknown, 720 x 1280 when
// nothing is.
glm::ivec2 UsableDisplaySize()
{
    SDL_Rect bounds{};
    if (SDL_GetDisplayUsableBounds(0, &bounds) == 0 && bounds.w > 0 && bounds.h > 0)
    {
        return {bounds.w, bounds.h};
    }
    if (SDL_GetDisplayBounds(0, &bounds) == 0 && bounds.w > 0 && bounds.h > 0)
    {
        return {bounds.w, bounds.h};
    }
    return {720, 1280};
}

} // namespace

bool SdlBackend::DisplayAvailable()
{
    if (const char* asked = std::getenv("SDL_VIDEODRIVER"); asked != nullptr && *asked != '\0')
    {
        return true;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    {
        return false;
    }
    const bool real = SDL_GetCurrentVideoDriver() != nullptr && !OffscreenDriver();
    if (!real)
    {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    // A real display stays initialised: Open counts on it instead of connecting again.
    return real;
}

bool SdlBackend::OffscreenDriver()
{
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver != nullptr && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

SdlBackend::SdlBackend() = default;

SdlBackend::~SdlBackend()
{
    if (m_Context != nullptr)
    {
        SdlInput::Close();
    }
    if (m_Context != nullptr)
    {
        // The renderers own GL objects: release them while their context is current.
        SDL_GL_MakeCurrent(m_Window, static_cast<SDL_GLContext>(m_Context));
        m_Ui.reset();
        m_Scene.reset();
        SDL_GL_DeleteContext(static_cast<SDL_GLContext>(m_Context));
    }
    if (m_Window != nullptr)
    {
        SDL_DestroyWindow(m_Window);
    }
}

bool SdlBackend::Open()
{
    if (IsOpen())
    {
        return true;
    }
    if (!m_WindowClass.empty())
    {
        setenv("SDL_VIDEO_X11_WMCLASS", m_WindowClass.c_str(), 0);
        setenv("SDL_VIDEO_WAYLAND_WMCLASS", m_WindowClass.c_str(), 0);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    {
        Log::Error("Cannot open the window: SDL video does not start ({})", SDL_GetError());
        return false;
    }
    const WindowSettings::Window first = WindowSettings::FirstWindow(UsableDisplaySize());
    // Before the driver is loaded: it reads its thread count once.
    ChooseSoftwareRasteriserThreads(first.size.x, first.size.y);
    // The OpenGL driver stays loaded for the rest of the run: unloading and reloading
    // Mesa for every window costs time, and what it keeps behind would read as leaks.
    static const bool driverLoaded = SDL_GL_LoadLibrary(nullptr) == 0;
    if (!driverLoaded)
    {
        Log::Error("Cannot open the window: no OpenGL library ({})", SDL_GetError());
        return false;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    m_FullScreen = first.fullScreen;
    Screen::SetFullScreen(m_FullScreen);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (m_FullScreen ? static_cast<Uint32>(SDL_WINDOW_FULLSCREEN_DESKTOP) : 0u);
    m_Window = SDL_CreateWindow("Varnel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, first.size.x,
                                first.size.y, flags);
    if (m_Window == nullptr)
    {
        Log::Error("Cannot open the window: {}", SDL_GetError());
        return false;
    }
    SDL_SetWindowMinimumSize(m_Window, WindowSettings::MinimumWidth, WindowSettings::MinimumHeight);
    SDL_GLContext context = SDL_GL_CreateContext(m_Window);
    if (context == nullptr)
    {
        Log::Error("Cannot open the window: no OpenGL 3.3 core context ({})", SDL_GetError());
        return false;
    }
    m_Context = context;
    ApplyIcon();
    SDL_GL_MakeCurrent(m_Window, context);
    ApplySwapInterval();
    ReadWindow();
    m_Scene = std::make_unique<SceneRenderer>();
    m_Ui = std::make_unique<UiRenderer>();
    if (!m_Scene->Init() || !m_Ui->Init())
    {
        Log::Error("Cannot draw in the window: the shaders do not build on {}",
                   reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
        return false;
    }
    if (m_Presenter.Open(m_Window))
    {
        Log::Info("Frames show only what changed: the back buffer is kept between them");
        m_Pacer.SetDisplay(VSyncHoldsRate(), DisplayRefreshRate());
    }
    SdlInput::Open();
    Application::SetHeadless(false);
    Application::SetURLOpener([](const std::string& url) { SDL_OpenURL(url.c_str()); });
    Log::Info("Window {} x {} ({} x {} pixels, picture {} x {}) on {}", m_WindowWidth, m_WindowHeight,
              m_Width, m_Height, Screen::Width(), Screen::Height(),
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    return true;
}

void SdlBackend::SetIcon(std::vector<std::uint8_t> rgba, int size)
{
    if (size <= 0 || rgba.size() != static_cast<std::size_t>(size) * size * 4)
    {
        return;
    }
    m_Icon = std::move(rgba);
    m_IconSize = size;
    ApplyIcon();
}

void SdlBackend::ApplyIcon()
{
    if (m_Window == nullptr || m_IconSize == 0)
    {
        return;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(m_Icon.data(), m_IconSize, m_IconSize, 32,
                                                              m_IconSize * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface != nullptr)
    {
        SDL_SetWindowIcon(m_Window, surface); // SDL copies the pixels
        SDL_FreeSurface(surface);
    }
}

void SdlBackend::ReadWindow()
{
    int windowWidth = 0;
    int windowHeight = 0;
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(m_Window, &windowWidth, &windowHeight);
    SDL_GL_GetDrawableSize(m_Window, &width, &height);
    const Uint32 flags = SDL_GetWindowFlags(m_Window);
    // A minimised window reports nothing worth laying out, and nothing is seen meanwhile.
    if ((flags & SDL_WINDOW_MINIMIZED) != 0 || windowWidth <= 0 || windowHeight <= 0 || width <= 0 ||
        height <= 0)
    {
        return;
    }
    const bool fullScreen = (flags & SDL_WINDOW_FULLSCREEN) != 0;
    const glm::ivec2 window{windowWidth, windowHeight};
    const glm::ivec2 drawable{width, height};
    // Compared with what Screen holds, so a size the game set meanwhile gives way to the window.
    const WindowLayout layout = Screen::KeepPortrait() ? WindowLayout::Portrait(window, drawable)
                                                       : WindowLayout::Whole(window, drawable);
    if (layout == Screen::Layout() && fullScreen == m_FullScreen && drawable == glm::ivec2(m_Width, m_Height))
    {
        return;
    }
    m_WindowWidth = windowWidth;
    m_WindowHeight = windowHeight;
    m_Width = width;
    m_Height = height;
    m_FullScreen = fullScreen;
    // A maximised window is not the size to come back to next time: keep the last one. Nor
    // is one of the offscreen driver, whose display is made up (a screenshot run).
    if (((flags & SDL_WINDOW_MAXIMIZED) == 0 || fullScreen) && !OffscreenDriver())
    {
        WindowSettings::WindowChanged(window, drawable, fullScreen);
    }
    else
    {
        WindowSettings::LayOut(window, drawable, fullScreen);
    }
}

void SdlBackend::ApplySwapInterval()
{
    const int wanted = Screen::VSyncCount() > 0 ? 1 : 0;
    if (wanted == m_SwapInterval)
    {
        return;
    }
    m_SwapInterval = wanted;
    // Many drivers refuse (remote desktops, virtual displays): the pacer then holds the rate.
    const bool applied = SDL_GL_SetSwapInterval(wanted) == 0 && SDL_GL_GetSwapInterval() == wanted;
    m_VSyncGranted = wanted == 1 && applied;
    if (wanted == 1 && !applied && !m_VSyncRefusalLogged)
    {
        m_VSyncRefusalLogged = true;
        Log::Info("Vertical sync refused by the driver ({}); frames are paced to {} per second",
                  SDL_GetError(),
                  DisplayRefreshRate() > 0 ? DisplayRefreshRate() : FramePacer::FallbackRefreshRate);
    }
    m_Pacer.SetDisplay(VSyncHoldsRate(), DisplayRefreshRate());
}

bool SdlBackend::VSyncHoldsRate() const
{
    // Frames shown without a swap never wait for the display: the pacer holds the rate.
    return m_VSyncGranted && !m_Presenter.Active();
}

int SdlBackend::DisplayRefreshRate() const
{
    SDL_DisplayMode mode{};
    const int display = m_Window != nullptr ? SDL_GetWindowDisplayIndex(m_Window) : -1;
    return display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 ? mode.refresh_rate : 0;
}

void SdlBackend::ApplyRequestedScreen()
{
    ApplySwapInterval();
    if (Screen::FullScreen() != m_FullScreen)
    {
        SetFullScreen(Screen::FullScreen());
    }
    // Sizes are the player's: the window is laid out as it is, whatever size was asked.
    ReadWindow();
}

void SdlBackend::SetFullScreen(bool fullScreen)
{
    if (SDL_SetWindowFullscreen(m_Window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
    {
        Log::Warning("Full screen {} refused: {}", fullScreen ? "on" : "off", SDL_GetError());
    }
    // The desktop may take a few frames to grant the new size: ReadWindow follows it every
    // frame, so the picture and the pointer never lag behind what is shown. A refusal leaves
    // Screen saying so, which ends the request.
    ReadWindow();
    m_FullScreen = (SDL_GetWindowFlags(m_Window) & SDL_WINDOW_FULLSCREEN) != 0;
    Screen::SetFullScreen(m_FullScreen);
}

void SdlBackend::PollEvents()
{
    if (!IsOpen())
    {
        return;
    }
    ApplyRequestedScreen();
    SDL_Event event;
    while (SDL_PollEvent(&event))
    {
        if (event.type == SDL_QUIT)
        {
            Application::Quit();
        }
        else if (event.type == SDL_WINDOWEVENT)
        {
            HandleWindowEvent(event);
        }
        else if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && event.key.repeat == 0)
        {
            SetFullScreen(!m_FullScreen);
        }
        // Every event reaches the input layer (touches, mouse, keys, wheel, controllers).
        SdlInput::HandleEvent(event);
    }
    SdlInput::EndOfEvents();
}

void SdlBackend::HandleWindowEvent(const SDL_Event& event)
{
    switch (event.window.event)
    {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
        // Before the pointer events queued behind it are mapped.
        ReadWindow();
        break;
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
        m_Pacer.SetDisplay(VSyncHoldsRate(), DisplayRefreshRate());
        break;
    case SDL_WINDOWEVENT_EXPOSED:
        m_ShowWhole = true;
        break;
    case SDL_WINDOWEVENT_CLOSE:
        Application::Quit();
        break;
    default:
        break;
    }
    switch (event.window.event)
    {
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        Application::SetFocus(false);
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        Application::SetFocus(true);
        break;
    default:
        break;
    }
}

void SdlBackend::DrawFrame(bool whole)
{
    const GlRegion picture = GlRegion::FromTopLeft(Screen::Layout().Picture(), m_Height);
    const GlRegion window{0, 0, m_Width, m_Height};
    const GlRegion sceneChanged = m_Scene->Prepare(m_Width, m_Height, picture, Screen::RenderScale(), BarColor);
    const GlRegion uiChanged = m_Ui->Prepare(picture);
    m_Damage.Push(GlRegion::Union(sceneChanged, uiChanged), window);
    const GlRegion redraw = whole ? window : m_Damage.ToRedraw(BackBufferAge());
    m_Scene->Draw(redraw);
    m_Ui->Draw(redraw);
    m_LastRedrawn = redraw;
}

int SdlBackend::BackBufferAge() const
{
    // Swapped buffers come back with contents the driver does not promise.
    return m_Presenter.Active() || m_KeepBackBuffer ? 1 : 0;
}

void SdlBackend::Render()
{
    if (!IsOpen())
    {
        return;
    }
    DrawFrame(false);
    if (m_KeepBackBuffer)
    {
        glFlush();
    }
    else if (m_Presenter.Active())
    {
        m_Presenter.Present(m_ShowWhole ? GlRegion{0, 0, m_Width, m_Height} : m_LastRedrawn);
        m_ShowWhole = false;
    }
    else
    {
        SDL_GL_SwapWindow(m_Window);
    }
    ReportStartUp();
}

void SdlBackend::ReportStartUp()
{
    // Start-up benchmarks read these two lines (with --verbose) from outside the process.
    if (!m_Presented)
    {
        m_Presented = true;
        Log::Info("First frame presented {:.1f} ms after start", Application::SecondsSinceStart() * 1000.0);
    }
    if (Application::TakeFullyDrawn())
    {
        Log::Info("Fully drawn at frame {}, {:.1f} ms after start", Time::FrameCount(),
                  Application::SecondsSinceStart() * 1000.0);
    }
}

bool SdlBackend::SaveScreenshot(const std::filesystem::path& file)
{
    if (!IsOpen())
    {
        Log::Error("Cannot write screenshot {}: the window is not open", file.string());
        return false;
    }
    // The shown buffer is gone after the swap; nothing has changed since, so draw again.
    DrawFrame(true);
    const int width = m_Width;
    const int height = m_Height;
    const std::vector<unsigned char> pixels = ReadBackBuffer();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24);
    if (surface == nullptr)
    {
        Log::Error("Cannot write screenshot {}: {}", file.string(), SDL_GetError());
        return false;
    }
    // OpenGL rows run bottom-up; PNG rows top-down.
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 3;
    for (int row = 0; row < height; ++row)
    {
        const unsigned char* source = pixels.data() + static_cast<std::size_t>(height - 1 - row) * rowBytes;
        std::copy(source, source + rowBytes,
                  static_cast<unsigned char*>(surface->pixels) + row * surface->pitch);
    }
    const bool written = IMG_SavePNG(surface, file.string().c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!written)
    {
        Log::Error("Cannot write screenshot {}: {}", file.string(), IMG_GetError());
        return false;
    }
    return true;
}

std::vector<unsigned char> SdlBackend::ReadBackBuffer() const
{
    if (!IsOpen())
    {
        return {};
    }
    std::vector<unsigned char> pixels(static_cast<std::size_t>(m_Width) * m_Height * 3);
    glFinish();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, m_Width, m_Height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

void SdlBackend::PaceFrame(double frameStartSeconds)
{
    m_Pacer.EndFrame(frameStartSeconds, Screen::TargetFrameRate());
}

void SdlBackend::Finish()
{
    if (IsOpen())
    {
        glFinish();
    }
}

int SdlBackend::DrawnMeshes() const
{
    return m_Scene ? m_Scene->DrawnMeshes() : 0;
}

} // namespace Engine
