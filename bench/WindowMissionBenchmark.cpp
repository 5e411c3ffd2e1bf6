// Frames per second of real missions in the window at 720 x 1280, as the player sees them
// at a performance level (High by default: the chase camera's post pass on): in every
// world, the first level of each mission type the world has, flown by the autopilot. A
// frame is input, the game's step and the drawing, waited for to the last pixel (an
// off-screen window never presents, so without the wait only the queuing would count);
// nothing paces it. Run with SDL_VIDEODRIVER=offscreen on a machine without a display.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/BenchGame.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "game/core/LevelType.h"
#include "app/autopilot/AutopilotRun.h"
#include "game/mission/GameplayManager.h"
#include "game/settings/PerformanceSettings.h"

namespace
{

using Clock = std::chrono::steady_clock;
using VarnelBench::BenchGame;
constexpr int MeasuredFrames = 15 * 60; // fifteen seconds of flight per mission type
constexpr int WarmUpFrames = 60;        // the first second fills pools and uploads meshes

struct FrameCost
{
    double wallMs;
    double cpuMs; // every thread: the software rasteriser's workers shade the pixels
};

bool Flying(const Varnel::AutopilotRun& bot)
{
    const Varnel::GameplayManager* gameplay = Varnel::GameplayManager::Instance();
    return std::string(bot.PhaseName()) == "flying" && gameplay && gameplay->GameRunning() &&
           !gameplay->GamePaused();
}

// Flies `level` of the scene (again from the main menu whenever a mission ends) until
// enough flying frames are measured.
std::vector<FrameCost> Fly(Engine::SdlBackend& window, int sceneIndex, int level, bool& postProcessed)
{
    std::vector<FrameCost> costs;
    costs.reserve(MeasuredFrames);
    auto bot = std::make_unique<Varnel::AutopilotRun>(sceneIndex, level);
    int flying = 0;
    for (int frame = 0; frame < MeasuredFrames * 6 && static_cast<int>(costs.size()) < MeasuredFrames;
         ++frame)
    {
        if (bot->Done())
        {
            BenchGame::ShowMainMenu();
            bot = std::make_unique<Varnel::AutopilotRun>(sceneIndex, level);
            flying = 0;
        }
        bot->Tick(static_cast<float>(VarnelBench::FrameSeconds), false);
        const bool measured = Flying(*bot) && ++flying > WarmUpFrames;
        const Clock::time_point start = Clock::now();
        const std::clock_t cpuStart = std::clock();
        window.PollEvents();
        VarnelBench::Frame();
        window.Render();
        window.Finish();
        if (measured)
        {
            const double wall = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            const double cpu = 1000.0 * static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
            costs.push_back({wall, cpu});
            const Engine::Camera* camera = Engine::Camera::Main();
            postProcessed = postProcessed || (camera && camera->postProcessing);
        }
    }
    return costs;
}

double Percentile(std::vector<double> values, double share)
{
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
}

void MissionInWindow(benchmark::State& state)
{
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    const int sceneIndex = static_cast<int>(state.range(0));
    const int performance = static_cast<int>(state.range(1));
    Engine::Screen::Reset();
    Engine::Screen::SetResolution(720, 1280, false);
    auto window = std::make_unique<Engine::SdlBackend>();
    if (!window->Open())
    {
        state.SkipWithError("the window backend does not open");
        return;
    }
    BenchGame game(performance);
    Varnel::LevelLibrary* library = Varnel::Content::LevelCatalogue::Instance().Library();
    if (!game.Ready() || !library || sceneIndex >= library->Count())
    {
        state.SkipWithError("the game did not start, or the catalogue has no such scene");
        return;
    }
    // The first level of each mission type of the world.
    std::map<Varnel::LevelType, int> firstOfType;
    const Varnel::LevelScene* scene = library->GetScene(sceneIndex);
    for (int i = 0; i < scene->LevelCount(); ++i)
    {
        firstOfType.emplace(scene->levels[static_cast<std::size_t>(i)].type, i);
    }
    std::vector<double> wall;
    std::vector<double> cpu;
    bool postProcessed = false;
    for (auto _ : state)
    {
        for (const auto& [type, first] : firstOfType)
        {
            const std::vector<FrameCost> costs = Fly(*window, sceneIndex, first, postProcessed);
            if (costs.empty())
            {
                state.SkipWithError("the autopilot did not fly");
                return;
            }
            std::vector<double> typeWall;
            for (const FrameCost& cost : costs)
            {
                typeWall.push_back(cost.wallMs);
                wall.push_back(cost.wallMs);
                cpu.push_back(cost.cpuMs);
            }
            const std::string name = Varnel::LevelTypeExtension::Name(type);
            state.counters[name + "_fps"] = 1000.0 / Percentile(typeWall, 0.5);
            state.counters[name + "_p95_fps"] = 1000.0 / Percentile(typeWall, 0.95);
        }
        double total = 0.0;
        for (double ms : wall)
        {
            total += ms;
        }
        state.SetIterationTime(total / 1000.0);
    }
    state.counters["fps"] = 1000.0 / Percentile(wall, 0.5);
    state.counters["p95_fps"] = 1000.0 / Percentile(wall, 0.95);
    state.counters["all_threads_ms"] = Percentile(cpu, 0.5);
    state.counters["post"] = postProcessed ? 1 : 0;
    state.SetLabel(scene->Name());
    // To look at the frame: VARNEL_BENCH_SCREENSHOT=/tmp/mission writes /tmp/mission-<scene>.png.
    if (const char* prefix = std::getenv("VARNEL_BENCH_SCREENSHOT"))
    {
        window->SaveScreenshot(std::string(prefix) + "-" + std::to_string(sceneIndex) + ".png");
    }
}
BENCHMARK(MissionInWindow)
    ->ArgNames({"scene", "performance"})
    ->ArgsProduct({{0, 1, 2, 3, 4}, {Varnel::Performance::PerformanceSettings::High}})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
