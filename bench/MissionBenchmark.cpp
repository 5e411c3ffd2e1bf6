// What a mission costs in the fixed-step headless game: building a world's exploration
// scene, and the game logic of each frame of a three-minute flight flown by the autopilot.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "app/autopilot/AutopilotRun.h"
#include "bench/BenchGame.h"
#include "content/course/LevelCatalogue.h"
#include "engine/core/SceneManager.h"
#include "game/combat/AIManager.h"
#include "game/combat/Destructible.h"
#include "game/combat/Projectile.h"
#include "game/combat/ProjectileSpawner.h"
#include "game/combat/SpawnManager.h"
#include "game/core/GameManager.h"
#include "game/levels/LevelLibrary.h"
#include "game/levels/LevelManager.h"
#include "game/levels/LevelScene.h"
#include "game/mission/GameplayManager.h"

// Every global operator new of this program is counted; only the frames being measured
// are looked at, so the benchmark library's own allocations do not show. Kept out of line:
// inlined here, g++ sees memory from operator new handed to free and warns.
namespace
{
std::atomic<long long> g_Allocations{0};
std::atomic<bool> g_Watching{false}; // a measured frame after the warm-up is running
} // namespace

// A place to break on (gdb -ex "break AllocatedInAWatchedFrame") to see what allocates
// in a frame that should not.
extern "C" [[gnu::noinline]] void AllocatedInAWatchedFrame()
{
    asm volatile("");
}

[[gnu::noinline]] void* operator new(std::size_t size)
{
    ++g_Allocations;
    if (g_Watching.load(std::memory_order_relaxed))
    {
        AllocatedInAWatchedFrame();
    }
    if (void* memory = std::malloc(size ? size : 1))
    {
        return memory;
    }
    throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new[](std::size_t size)
{
    return operator new(size);
}
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    ++g_Allocations;
    return std::malloc(size ? size : 1);
}
[[gnu::noinline]] void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept
{
    return operator new(size, tag);
}
[[gnu::noinline]] void operator delete(void* memory) noexcept
{
    std::free(memory);
}
[[gnu::noinline]] void operator delete[](void* memory) noexcept
{
    std::free(memory);
}
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}
[[gnu::noinline]] void operator delete[](void* memory, std::size_t) noexcept
{
    std::free(memory);
}

namespace
{

using Clock = std::chrono::steady_clock;
constexpr int FlightFrames = 3 * 60 * 60; // three minutes of flight
constexpr int WarmUpFrames = 60;          // the first second of each flight fills pools and caches

using VarnelBench::BenchGame;
using VarnelBench::Frame;
using VarnelBench::FrameSeconds;

bool Flying()
{
    const Varnel::GameplayManager* gameplay = Varnel::GameplayManager::Instance();
    return gameplay && gameplay->GameRunning() && !gameplay->GamePaused();
}

// From the main menu, the start button's path: the selection, then GameManager::LoadScene
// (four real seconds of loading screen, then the asynchronous load). Only the frame in
// which the scene manager activates the scene is timed: the main menu is removed, the
// mission's builder runs, its objects awake and start and the first frame runs.
void MissionSceneLoad(benchmark::State& state)
{
    const auto world = static_cast<Varnel::LevelSceneType>(state.range(0));
    BenchGame game;
    const int sceneIndex = BenchGame::SceneIndexOf(world);
    if (!game.Ready() || sceneIndex < 0)
    {
        state.SkipWithError("the game did not start, or the catalogue has no scene of this world");
        return;
    }
    Varnel::LevelScene* scene = Varnel::Content::LevelCatalogue::Instance().Library()->GetScene(sceneIndex);
    double first = -1.0;
    double worst = 0.0;
    for (auto _ : state)
    {
        BenchGame::ShowMainMenu();
        Varnel::LevelManager* levels = Varnel::LevelManager::Instance();
        Varnel::GameManager* root = Varnel::GameManager::Instance();
        if (!levels || !root)
        {
            state.SkipWithError("the main menu has no level manager or root");
            return;
        }
        levels->SetScene(scene, 0);
        root->LoadScene(levels->SceneToLoad());
        const int loads = Engine::SceneManager::LoadCount();
        double seconds = -1.0;
        for (int i = 0; i < 600 && seconds < 0.0; ++i)
        {
            const Clock::time_point start = Clock::now();
            Frame();
            const Clock::time_point end = Clock::now();
            if (Engine::SceneManager::LoadCount() != loads)
            {
                seconds = std::chrono::duration<double>(end - start).count();
            }
        }
        if (seconds < 0.0 || !Varnel::GameplayManager::Instance())
        {
            state.SkipWithError("the mission scene did not load");
            return;
        }
        state.SetIterationTime(seconds);
        first = first < 0.0 ? seconds : first;
        worst = std::max(worst, seconds);
    }
    // The first load of a run also makes the world's course templates.
    state.counters["first_ms"] = first * 1000.0;
    state.counters["worst_ms"] = worst * 1000.0;
}
BENCHMARK(MissionSceneLoad)
    ->ArgName("world")
    ->DenseRange(0, 4)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

struct FlightRecord
{
    std::vector<double> frameMicroseconds;
    int mostEnemies = 0;  // alive and flying at once
    int mostMissiles = 0; // in the air at once
    long long allocations = 0;
    int countedFrames = 0;
    int allocatingFrames = 0;
    int missions = 0;
    int losses = 0;
};

// How many enemies and missiles are in the sky this frame, for the heaviest-frame figures.
void CountCombatants(FlightRecord& record)
{
    int enemies = 0;
    if (const Varnel::Combat::AIManager* ai = Varnel::Combat::AIManager::Instance())
    {
        for (const auto& each : ai->EnemyAi())
        {
            const Varnel::Combat::Destructible* enemy = each.Get();
            enemies += enemy && !enemy->IsDead() && enemy->GetGameObject().ActiveInHierarchy() ? 1 : 0;
        }
    }
    int missiles = 0;
    const Varnel::Combat::SpawnManager* spawns = Varnel::Combat::SpawnManager::Instance();
    if (Varnel::Combat::ProjectileSpawner* pool =
            spawns ? const_cast<Varnel::Combat::SpawnManager*>(spawns)->ProjectileSpawnerInstance() : nullptr)
    {
        for (const Varnel::Combat::Projectile* each : Engine::LivePointers(pool->instancePool))
        {
            missiles += each->GetGameObject().ActiveSelf() ? 1 : 0;
        }
    }
    record.mostEnemies = std::max(record.mostEnemies, enemies);
    record.mostMissiles = std::max(record.mostMissiles, missiles);
}

// Three minutes of flight in one world. A first level is won in about 36 s, so missions
// are chained: after a win the next level of the same world is flown (after its last
// level, the first again), after a loss the same level. Between missions the bot goes
// back through the main menu: it knows the mission it flies by GameplayManager::Instance,
// which names the old mission until the next one is built, so it cannot take over from
// the next-level button's load. Only flying frames count: not the loading screen, the
// briefing, the frame in which the gate is passed (the win, its rewards and the save) or
// the end panels.
void FlyFor(int sceneIndex, int levelCount, FlightRecord& record,
            std::optional<Varnel::LevelType> type = std::nullopt, int firstLevel = 0)
{
    int level = firstLevel;
    auto bot = std::make_unique<Varnel::AutopilotRun>(sceneIndex, level, type);
    int flightFrames = 0; // of the current mission
    const int frameLimit = FlightFrames * 4;
    for (int frame = 0;
         frame < frameLimit && static_cast<int>(record.frameMicroseconds.size()) < FlightFrames; ++frame)
    {
        if (bot->Done())
        {
            ++record.missions;
            const bool won = bot->GetResult().won;
            record.losses += won ? 0 : 1;
            level = won && !type ? (level + 1) % levelCount : level;
            BenchGame::ShowMainMenu();
            bot = std::make_unique<Varnel::AutopilotRun>(sceneIndex, level, type);
            flightFrames = 0;
        }
        bot->Tick(static_cast<float>(FrameSeconds), true);
        const bool flying = std::strcmp(bot->PhaseName(), "flying") == 0 && Flying();
        flightFrames = flying ? flightFrames + 1 : flightFrames;
        const bool watching = flying && flightFrames > WarmUpFrames;
        const long long before = g_Allocations.load();
        g_Watching = watching;
        const Clock::time_point start = Clock::now();
        Frame();
        const Clock::time_point end = Clock::now();
        g_Watching = false;
        const long long made = g_Allocations.load() - before;
        if (!flying || !Flying())
        {
            continue;
        }
        record.frameMicroseconds.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        CountCombatants(record);
        if (watching)
        {
            record.allocations += made;
            record.allocatingFrames += made > 0 ? 1 : 0;
            ++record.countedFrames;
        }
    }
}

double TotalSeconds(const FlightRecord& record)
{
    double total = 0.0;
    for (double microseconds : record.frameMicroseconds)
    {
        total += microseconds;
    }
    return total / 1e6;
}

// The figures every flight benchmark gives: frame times, allocations, missions flown.
void Report(benchmark::State& state, FlightRecord& record)
{
    std::vector<double>& times = record.frameMicroseconds;
    std::sort(times.begin(), times.end());
    state.counters["frames"] = static_cast<double>(times.size());
    state.counters["median_us"] = times[times.size() / 2];
    state.counters["p99_us"] = times[times.size() * 99 / 100];
    state.counters["worst_us"] = times.back();
    state.counters["allocs_per_frame"] =
        record.countedFrames ? static_cast<double>(record.allocations) / record.countedFrames : 0.0;
    state.counters["allocating_frames"] = record.allocatingFrames;
    state.counters["missions"] = record.missions + 1; // the last one is still in the air
    state.counters["losses"] = record.losses;
}

void MissionFlightFrame(benchmark::State& state)
{
    const auto world = static_cast<Varnel::LevelSceneType>(state.range(0));
    BenchGame game;
    const int sceneIndex = BenchGame::SceneIndexOf(world);
    if (!game.Ready() || sceneIndex < 0)
    {
        state.SkipWithError("the game did not start, or the catalogue has no scene of this world");
        return;
    }
    const int levelCount =
        Varnel::Content::LevelCatalogue::Instance().Library()->GetScene(sceneIndex)->LevelCount();
    FlightRecord record;
    record.frameMicroseconds.reserve(FlightFrames);
    for (auto _ : state)
    {
        FlyFor(sceneIndex, levelCount, record);
        state.SetIterationTime(TotalSeconds(record));
    }
    std::vector<double>& times = record.frameMicroseconds;
    if (static_cast<int>(times.size()) < FlightFrames)
    {
        state.SkipWithError("the bot flew less than three minutes");
        return;
    }
    Report(state, record);
}
BENCHMARK(MissionFlightFrame)
    ->ArgName("world")
    ->DenseRange(0, 4)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The heaviest fights: the last level of the catalogue's hardest world, flown again and
// again as a Boss mission (the boss, its bursts and its minions) or as a Survival mission
// (enemies replaced without end), for three minutes of flight.
void CombatFlightFrame(benchmark::State& state)
{
    const auto type = static_cast<Varnel::LevelType>(state.range(0));
    BenchGame game;
    Varnel::LevelLibrary* library = Varnel::Content::LevelCatalogue::Instance().Library();
    if (!game.Ready() || !library || library->Count() == 0)
    {
        state.SkipWithError("the game did not start, or the catalogue is empty");
        return;
    }
    int hardest = 0;
    for (int i = 0; i < library->Count(); ++i)
    {
        hardest = library->GetScene(i)->difficulty() > library->GetScene(hardest)->difficulty() ? i : hardest;
    }
    const int lastLevel = library->GetScene(hardest)->LevelCount() - 1;
    FlightRecord record;
    record.frameMicroseconds.reserve(FlightFrames);
    for (auto _ : state)
    {
        FlyFor(hardest, lastLevel + 1, record, type, lastLevel);
        state.SetIterationTime(TotalSeconds(record));
    }
    std::vector<double>& times = record.frameMicroseconds;
    if (times.empty())
    {
        state.SkipWithError("the bot never flew");
        return;
    }
    Report(state, record);
    state.counters["most_enemies"] = record.mostEnemies;
    state.counters["most_missiles"] = record.mostMissiles;
}
BENCHMARK(CombatFlightFrame)
    ->ArgName("type")
    ->Arg(static_cast<int>(Varnel::LevelType::Boss))
    ->Arg(static_cast<int>(Varnel::LevelType::Survival))
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
