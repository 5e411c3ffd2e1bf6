#include "app/varnel/Game.h"

#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "app/icon/JetIcon.h"
#include "app/varnel/AutoSignIn.h"
#include "app/varnel/Autopilot.h"
#include "app/varnel/SaveTools.h"
#include "app/varnel/SceneOptions.h"
#include "app/varnel/Services.h"
#include "content/ContentLibrary.h"
#include "content/course/LevelCatalogue.h"
#include "content/scenes/MissionContent.h"
#include "content/scenes/SceneRegistry.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/backend/sdl/SdlAudio.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Application.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Preferences.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/WindowSettings.h"
#include "engine/core/World.h"
#include "game/data/DataControllerCore.h"
#include "platform/services/GamesServices.h"
#include "platform/services/LocalGamesServices.h"

namespace VarnelApp
{

namespace
{

// A headless run without --frames would never end; ten seconds of game is enough to see it work.
constexpr std::uint64_t DefaultHeadlessFrames = 600;
// How long quitting waits for saves in flight.
constexpr double QuitSaveWaitSeconds = 3.0;
// The demo flown when no display answers: a minute of game is enough for a whole mission.
constexpr std::uint64_t DemoFrames = 3600;
constexpr int WindowIconSize = 64;

// Points the game at its content (see Engine::Paths::ContentCandidates). False with a
// message when it is nowhere, or the folder asked for is not the game's content.
bool SetUpContent(const Options& options)
{
    const auto found = Engine::Paths::FindContentFolder(options.contentDir, std::getenv("VARNEL_CONTENT_DIR"),
                                                        Engine::Paths::ExecutablePath());
    if (!found)
    {
        std::cerr << "varnel: the game's content is missing: no share/varnel beside this program "
                     "(give --content-dir DIR or set VARNEL_CONTENT_DIR)"
                  << std::endl;
        return false;
    }
    if (!Engine::Paths::IsContentFolder(found->folder))
    {
        std::cerr << "varnel: " << found->origin << " " << found->folder.string()
                  << " is not the game's content (it has no achievements.json)" << std::endl;
        return false;
    }
    Engine::Paths::SetContentFolder(found->folder);
    Engine::Log::Info("Content from {} ({})", found->folder.string(), found->origin);
    return true;
}

// Without a display the window would be SDL's invisible offscreen one: the game would run
// unseen until killed. Then the headless autopilot demo flies instead, and says so.
Options WithDisplayChecked(const Options& options)
{
    Options run = options;
    if (run.headless || !run.screenshot.empty() || Engine::SdlBackend::DisplayAvailable())
    {
        return run;
    }
    run.headless = true;
    if (!run.autopilot)
    {
        run.autopilot = true;
        run.fixedStep = true;
        run.frames = run.frames == 0 ? DemoFrames : run.frames;
        run.player = run.player.empty() ? "autopilot" : run.player;
    }
    std::cout << "varnel: no display here (no DISPLAY or WAYLAND_DISPLAY answers): flying the headless "
                 "autopilot demo; --headless runs the game without a window"
              << std::endl;
    return run;
}

void SetUpFolders(const Options& options)
{
    if (!options.dataDir.empty())
    {
        Engine::Paths::SetDataFolder(options.dataDir);
    }
    if (!options.configDir.empty())
    {
        Engine::Paths::SetConfigFolder(options.configDir);
    }
    Engine::Log::SetConsoleLevel(options.verbose ? Engine::Log::Level::Info : Engine::Log::Level::Warning);
}

// Everything the content made, so nothing of this run is left for another.
void UnloadContent()
{
    Engine::World::Instance().DestroyAll();
    Varnel::Content::MissionContent::Unload();
    Varnel::Content::LevelCatalogue::Instance().Unload();
    Varnel::Content::ContentLibrary::Instance().Unload();
}

// The window when one can open, else headless (with a line saying so).
std::unique_ptr<Engine::Backend> CreateBackend(const Options& options)
{
    const std::optional<std::pair<int, int>> window = WindowSizeOf(options.window);
    if (window)
    {
        Engine::Screen::SetResolution(window->first, window->second, options.fullScreen);
    }
    else if (options.fullScreen)
    {
        Engine::Screen::SetFullScreen(true);
    }
    if (!options.headless)
    {
        auto window = std::make_unique<Engine::SdlBackend>();
        window->SetWindowClass(VARNEL_APP_ID);
        window->SetIcon(JetIcon::Render(WindowIconSize), WindowIconSize);
        bool opened = window->Open();
        if (!opened && !options.screenshot.empty() && !std::getenv("SDL_VIDEODRIVER"))
        {
            // No display, but a picture was asked for: draw into an offscreen window.
            window.reset();
            setenv("SDL_VIDEODRIVER", "offscreen", 1);
            window = std::make_unique<Engine::SdlBackend>();
            window->SetWindowClass(VARNEL_APP_ID);
            window->SetIcon(JetIcon::Render(WindowIconSize), WindowIconSize);
            opened = window->Open();
        }
        if (opened)
        {
            Engine::Application::SetHeadless(false);
            Engine::SdlAudio::Open();
            return window;
        }
        std::cout << "varnel: no window can open here (see the log); running headless" << std::endl;
    }
    auto headless = std::make_unique<Engine::HeadlessBackend>();
    headless->Open();
    if (window)
    {
        // Laid out as the window would be, so a pretend landscape window letterboxes too; not
        // kept for the next run, which may have a real window.
        Engine::WindowSettings::LayOut({window->first, window->second}, {window->first, window->second},
                                       options.fullScreen);
    }
    return headless;
}

// The bot's touches go in before the backend reads input, so a window run sees them too.
std::uint64_t RunAutopilot(const Options& options, Engine::Backend& backend, std::uint64_t maxFrames,
                           bool headless)
{
    std::unique_ptr<Autopilot> pilot = StartAutopilot(options.sceneIndex, options.level, options.missionType);
    std::uint64_t frames = 0;
    double last = Engine::FrameLoop::MonotonicSeconds();
    while (!Engine::Application::QuitRequested() && !pilot->Done() && (maxFrames == 0 || frames < maxFrames))
    {
        const double start = Engine::FrameLoop::MonotonicSeconds();
        const double delta = Engine::Runtime::FixedStep() ? Engine::Runtime::FixedFrameSeconds : start - last;
        last = start;
        pilot->Tick(delta, headless);
        backend.PollEvents();
        Engine::Runtime::Step(delta);
        backend.Render();
        ++frames;
        backend.PaceFrame(start);
    }
    std::cout << pilot->ResultLine() << std::endl;
    return frames;
}

} // namespace

int RunGame(const Options& asked)
{
    SetUpFolders(asked);
    // The tools only read: the game's log (and its earlier runs) stays as the game left it.
    if (asked.saveShow)
    {
        return ShowSave(asked);
    }
    if (asked.saveValidate)
    {
        return ValidateSave(asked);
    }
    Engine::Log::OpenFile(Engine::Paths::DataFolder().string());
    if (!SetUpContent(asked))
    {
        Engine::Log::CloseFile();
        return 1;
    }
    const Options options = WithDisplayChecked(asked);
    if (options.seed)
    {
        Engine::Random::InitState(*options.seed);
    }
    Engine::Runtime::SetFixedStep(options.fixedStep);

    auto& content = Varnel::Content::ContentLibrary::Instance();
    if (!content.Load())
    {
        return 1;
    }
    Varnel::Content::RegisterScenes();
    if (const std::optional<std::string> problem = CheckSceneOptions(options))
    {
        std::cerr << "varnel: " << *problem << "\n\n" << options.usage;
        UnloadContent();
        Engine::Log::CloseFile();
        return 2;
    }
    std::shared_ptr<Platform::LocalGamesServices> services;
    int servicesExit = 0;
    if (!StartServices(options, services, servicesExit))
    {
        return servicesExit;
    }

    std::unique_ptr<Engine::Backend> backend = CreateBackend(options);
    const bool headless = Engine::Application::IsHeadless();
    std::uint64_t frames = options.frames;
    if (headless && frames == 0 && !options.autopilot)
    {
        frames = DefaultHeadlessFrames;
    }
    if (headless && options.autopilot)
    {
        std::cout << "varnel: running headless (no window): the autopilot flies a mission" << std::endl;
    }
    else if (headless)
    {
        std::cout << "varnel: running headless (no window) for " << frames << " frames" << std::endl;
    }

    if (!options.player.empty())
    {
        Engine::GameObject* helper = Engine::GameObject::Create("Auto Sign-In");
        helper->AddComponent<AutoSignIn>();
        Engine::GameObject::DontDestroyOnLoad(helper);
    }
    Engine::SceneManager::LoadScene(options.scene);

    std::uint64_t ran = 0;
    if (options.autopilot)
    {
        ran = RunAutopilot(options, *backend, frames, headless);
    }
    else
    {
        ran = Engine::FrameLoop::Run(*backend, frames);
    }
    int exitCode = 0;
    if (!options.screenshot.empty() && !backend->SaveScreenshot(options.screenshot))
    {
        exitCode = 1;
    }
    Engine::Preferences::Save();
    // A save still on its way gets a moment to reach the cloud; what does not make it stays
    // in the local copies and goes at the next start.
    Varnel::Data::DataControllerCore::FlushAll(QuitSaveWaitSeconds);
    UnloadContent();
    // Completions still on their way are dropped with the client.
    Platform::GamesServices::SetClient(nullptr);
    services.reset();
    Engine::SdlAudio::Close();
    backend.reset();
    (void)ran;
    Engine::Log::CloseFile();
    return exitCode;
}

} // namespace VarnelApp
