#include "app/varnel/Game.h"

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "app/icon/JetIcon.h"
#include "app/varnel/AutoSignIn.h"
#include "app/varnel/Autopilot.h"
#include "app/varnel/ProfileTools.h"
#include "app/varnel/CommandLineNotification.h"
#include "app/varnel/SaveTools.h"
#include "app/varnel/SceneOptions.h"
#include "app/varnel/Services.h"
#include "app/varnel/UiScript.h"
#include "app/varnel/UiScriptRunner.h"
#include "content/AdvertCatalogue.h"
#include "content/ContentLibrary.h"
#include "content/course/LevelCatalogue.h"
#include "content/scenes/MissionContent.h"
#include "content/scenes/SceneRegistry.h"
#include "content/scenes/ShopBuild.h"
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
#include "engine/core/WallClock.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/core/GameManager.h"
#include "game/data/DataControllerCore.h"
#include "game/data/LocalTime.h"
#include "game/settings/PerformanceSettings.h"
#include "platform/analytics/Analytics.h"
#include "platform/services/GamesServices.h"
#include "platform/services/LocalGamesServices.h"
#include "platform/store/StoreFaultsParser.h"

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

// The wall clock of --now for the length of the run: it starts at the given instant and
// runs on at the pace of real time. The system clock is back once the run ends, however it
// ends (the tests run the game in-process).
class StartedClock
{
public:
    explicit StartedClock(std::optional<std::chrono::system_clock::time_point> start)
        : m_Set(start.has_value())
    {
        if (!start)
        {
            return;
        }
        const auto origin = std::chrono::steady_clock::now();
        Engine::WallClock::SetSource(
            [start = *start, origin]
            {
                return start + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                                   std::chrono::steady_clock::now() - origin);
            });
    }
    ~StartedClock()
    {
        if (m_Set)
        {
            Engine::WallClock::UseSystemClock();
        }
    }
    StartedClock(const StartedClock&) = delete;
    StartedClock& operator=(const StartedClock&) = delete;

private:
    bool m_Set;
};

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
// unseen until killed. Then the headless autopilot demo flies instead, and says so; a
// script plays headless. `pictures`: a screenshot is asked for, which an offscreen window draws.
Options WithDisplayChecked(const Options& options, bool pictures)
{
    Options run = options;
    if (run.headless || pictures || Engine::SdlBackend::DisplayAvailable())
    {
        return run;
    }
    run.headless = true;
    if (!run.uiScript.empty())
    {
        return run;
    }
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
std::unique_ptr<Engine::Backend> CreateBackend(const Options& options, bool pictures)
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
        if (!opened && pictures && !std::getenv("SDL_VIDEODRIVER"))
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
    Engine::Application::SetHeadless(true);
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

// The script's steps go in before the backend reads input, as the bot's do. Exit code 1 with
// the failing step's line when one fails or the run ends before the script does.
int RunUiScript(UiScript script, Engine::Backend& backend, std::uint64_t maxFrames, bool headless)
{
    UiScriptRunner runner(std::move(script));
    std::uint64_t frames = 0;
    double last = Engine::FrameLoop::MonotonicSeconds();
    while (!runner.Done())
    {
        if (Engine::Application::QuitRequested())
        {
            runner.Stop("the game quit before this step was done");
            break;
        }
        if (maxFrames != 0 && frames >= maxFrames)
        {
            runner.Stop("--frames " + std::to_string(maxFrames) + " ran out before this step was done");
            break;
        }
        const double start = Engine::FrameLoop::MonotonicSeconds();
        const double delta = Engine::Runtime::FixedStep() ? Engine::Runtime::FixedFrameSeconds : start - last;
        last = start;
        runner.BeforeFrame(backend, delta);
        if (runner.Done())
        {
            break;
        }
        if (headless)
        {
            Engine::Input::Update(static_cast<float>(delta));
        }
        backend.PollEvents();
        Engine::Runtime::Step(delta);
        backend.Render();
        ++frames;
        backend.PaceFrame(start);
    }
    if (runner.Failed())
    {
        std::cerr << runner.Failure() << std::endl;
        return 1;
    }
    return 0;
}

} // namespace

int RunGame(const Options& asked)
{
    const StartedClock clock(asked.now);
    SetUpFolders(asked);
    // The tools leave the game's log (and its earlier runs) as the game left it.
    if (asked.saveShow)
    {
        return ShowSave(asked);
    }
    if (asked.saveValidate)
    {
        return ValidateSave(asked);
    }
    if (asked.profileShow)
    {
        // The families and the catalogue are content; the log stays as the game left it.
        const int code = SetUpContent(asked) ? ShowProfile(asked) : 1;
        UnloadContent();
        return code;
    }
    if (asked.saveImport)
    {
        return ImportSave(asked);
    }
    // A script and the store's faults are read first: a mistake in either stops the run before
    // anything starts, as a bad flag does.
    std::optional<UiScript> script;
    if (!asked.uiScript.empty())
    {
        std::string problem;
        script = ReadUiScript(asked.uiScript, problem);
        if (!script)
        {
            std::cerr << "varnel: --ui-script " << problem << std::endl;
            return 2;
        }
    }
    Platform::StoreFaults storeFaults;
    if (!asked.storeFaults.empty())
    {
        std::string problem;
        const std::optional<Platform::StoreFaults> parsed =
            Platform::ParseStoreFaults(asked.storeFaults, problem);
        if (!parsed)
        {
            std::cerr << "varnel: --store-faults: " << problem << std::endl;
            return 2;
        }
        storeFaults = *parsed;
    }
    const bool pictures = !asked.screenshot.empty() || (script && script->HasScreenshots());
    Engine::Log::OpenFile(Engine::Paths::DataFolder().string());
    if (asked.now)
    {
        Engine::Log::Info("The clock starts at {}", Varnel::Data::LocalTime::Format(*asked.now));
    }
    Platform::Analytics::Instance().SetOutputFile(Engine::Paths::DataFolder() / "analytics.jsonl");
    if (!SetUpContent(asked))
    {
        Engine::Log::CloseFile();
        return 1;
    }
    const Options options = WithDisplayChecked(asked, pictures);
    if (options.seed)
    {
        Engine::Random::InitState(*options.seed);
    }
    Engine::Runtime::SetFixedStep(options.fixedStep);

    // The content composes the music in the background when a window will show the first
    // frame, and up front for a headless run; it asks before the window exists.
    Engine::Application::SetHeadless(options.headless);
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
    if (std::string problem; !Varnel::Content::AdvertCatalogue::ApplyFaults(options.advertFaults, problem))
    {
        std::cerr << "varnel: " << problem << "\n\n" << options.usage;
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

    Varnel::Content::SetRunStoreFaults(storeFaults);
    // The saved level's frame rate, before the window opens: it sizes the software
    // rasteriser (the scenes apply the level again as they load).
    Varnel::GameManager::ApplyPerformanceLevel(Varnel::Performance::PerformanceSettings::SavedLevel());
    std::unique_ptr<Engine::Backend> backend = CreateBackend(options, pictures);
    const bool headless = Engine::Application::IsHeadless();
    std::uint64_t frames = options.frames;
    if (headless && frames == 0 && !options.autopilot && !script)
    {
        frames = DefaultHeadlessFrames;
    }
    if (headless && script)
    {
        std::cout << "varnel: running headless (no window): playing " << script->file << std::endl;
    }
    else if (headless && options.autopilot)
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
    if (!options.notification.empty())
    {
        Engine::GameObject* shower = Engine::GameObject::Create("Command-Line Notification");
        shower->AddConfigured<CommandLineNotification>([&](CommandLineNotification& n)
                                                       { n.text = options.notification; });
        Engine::GameObject::DontDestroyOnLoad(shower);
    }
    Engine::SceneManager::LoadScene(options.scene);
    if (!options.showAdvert.empty())
    {
        Varnel::Content::AdvertCatalogue::ShowWhenLoaded(options.showAdvert);
    }

    std::uint64_t ran = 0;
    int exitCode = 0;
    if (script)
    {
        exitCode = RunUiScript(std::move(*script), *backend, frames, headless);
    }
    else if (options.autopilot)
    {
        ran = RunAutopilot(options, *backend, frames, headless);
    }
    else
    {
        ran = Engine::FrameLoop::Run(*backend, frames);
    }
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
