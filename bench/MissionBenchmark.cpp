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
#include <string>
#include <vector>

#include "app/autopilot/AutopilotRun.h"
#include "app/autopilot/HeadlessGame.h"
#include "content/course/LevelCatalogue.h"
#include "engine/core/MainThreadDispatcher.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "game/core/GameManager.h"
#include "game/data/ISaveHost.h"
#include "game/data/SaveHost.h"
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
} // namespace

[[gnu::noinline]] void* operator new(std::size_t size)
{
    ++g_Allocations;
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
constexpr double FrameSeconds = 1.0 / 60.0;
constexpr int FlightFrames = 3 * 60 * 60; // three minutes of flight
constexpr int WarmUpFrames = 60;          // the first second of each flight fills pools and caches

// The cloud saved game kept in memory; completions come a tenth of a second later on the
// main thread, as from the real service.
class MemorySavedGames : public Varnel::GooglePlayGamesServices::ISavedGameService
{
public:
    bool IsSignedIn() const override { return true; }
    void ReadSavedGame(const std::string& filename, SavedGameCallback callback) override
    {
        Later(
            [this, filename, callback]
            {
                m_Stored.filename = filename;
                callback(Platform::RequestStatus::Success, m_Stored);
            });
    }
    void WriteSavedGame(const Platform::SavedGameMetadata& game, const Platform::Bytes& data,
                        SavedGameCallback callback) override
    {
        Later(
            [this, game, data, callback]
            {
                m_Content = data;
                m_Stored.totalTimePlayedSeconds = game.totalTimePlayedSeconds + 60.0;
                ++m_Stored.revision;
                callback(Platform::RequestStatus::Success, m_Stored);
            });
    }
    void ReadBinaryData(const Platform::SavedGameMetadata&, BinaryCallback callback) override
    {
        Later([callback, snapshot = m_Content] { callback(Platform::RequestStatus::Success, snapshot); });
    }
    void DeleteSavedGame(const Platform::SavedGameMetadata&) override { m_Content.clear(); }

private:
    template <typename Work> static void Later(Work work)
    {
        Engine::MainThreadDispatcher::Instance().Post(work, 0.1);
    }
    Platform::SavedGameMetadata m_Stored{"", 0.0, "", "bench-device", 0};
    Platform::Bytes m_Content;
};

// A signed-in player whose save lives in memory, telling the running root when it is ready.
class MemorySaveHost : public Varnel::Data::ISaveHost
{
public:
    MemorySaveHost() { Varnel::Data::SaveHost::Override(this); }
    ~MemorySaveHost() override { Varnel::Data::SaveHost::Override(nullptr); }
    MemorySaveHost(const MemorySaveHost&) = delete;
    MemorySaveHost& operator=(const MemorySaveHost&) = delete;

    bool IsSignedIn() const override { return true; }
    void DataReady() override
    {
        if (Varnel::GameManager* root = Varnel::GameManager::Instance())
        {
            root->DataReady();
        }
    }
    Varnel::GooglePlayGamesServices::ISavedGameService* SavedGameService() override { return &m_Service; }

private:
    MemorySavedGames m_Service;
};

void Frame()
{
    Engine::Runtime::Step(FrameSeconds);
}

// The whole game with a signed-in player whose save lives in memory, the main menu up and
// the save read; from a fresh engine, so the first mission load of a run makes the world's
// templates.
class BenchGame
{
public:
    BenchGame() { m_Started = m_Game.LoadContent() && m_Game.StartGame(); }

    bool Ready() const { return m_Started && Varnel::HeadlessGame::Ready(); }

private:
    MemorySaveHost m_Host;
    Varnel::HeadlessGame m_Game{std::filesystem::temp_directory_path() / "varnel-bench-mission"};
    bool m_Started = false;
};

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
    const int sceneIndex = Varnel::HeadlessGame::SceneIndexOf(world);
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
        Varnel::HeadlessGame::ShowMainMenu();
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
    long long allocations = 0;
    int countedFrames = 0;
    int allocatingFrames = 0;
    int missions = 0;
    int losses = 0;
};

// Three minutes of flight in one world. A first level is won in about 36 s, so missions
// are chained: after a win the next level of the same world is flown (after its last
// level, the first again), after a loss the same level. Between missions the bot goes
// back through the main menu: it knows the mission it flies by GameplayManager::Instance,
// which names the old mission until the next one is built, so it cannot take over from
// the next-level button's load. Only flying frames count: not the loading screen, the
// briefing, the frame in which the gate is passed (the win, its rewards and the save) or
// the end panels.
void FlyFor(int sceneIndex, int levelCount, FlightRecord& record)
{
    int level = 0;
    auto bot = std::make_unique<Varnel::AutopilotRun>(sceneIndex, level);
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
            level = won ? (level + 1) % levelCount : level;
            Varnel::HeadlessGame::ShowMainMenu();
            bot = std::make_unique<Varnel::AutopilotRun>(sceneIndex, level);
            flightFrames = 0;
        }
        bot->Tick(static_cast<float>(FrameSeconds), true);
        const bool flying = std::strcmp(bot->PhaseName(), "flying") == 0 && Flying();
        flightFrames = flying ? flightFrames + 1 : flightFrames;
        const bool watching = flying && flightFrames > WarmUpFrames;
        const long long before = g_Allocations.load();
        const Clock::time_point start = Clock::now();
        Frame();
        const Clock::time_point end = Clock::now();
        const long long made = g_Allocations.load() - before;
        if (!flying || !Flying())
        {
            continue;
        }
        record.frameMicroseconds.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        if (watching)
        {
            record.allocations += made;
            record.allocatingFrames += made > 0 ? 1 : 0;
            ++record.countedFrames;
        }
    }
}

void MissionFlightFrame(benchmark::State& state)
{
    const auto world = static_cast<Varnel::LevelSceneType>(state.range(0));
    BenchGame game;
    const int sceneIndex = Varnel::HeadlessGame::SceneIndexOf(world);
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
        double total = 0.0;
        for (double microseconds : record.frameMicroseconds)
        {
            total += microseconds;
        }
        state.SetIterationTime(total / 1e6);
    }
    std::vector<double>& times = record.frameMicroseconds;
    if (static_cast<int>(times.size()) < FlightFrames)
    {
        state.SkipWithError("the bot flew less than three minutes");
        return;
    }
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
BENCHMARK(MissionFlightFrame)
    ->ArgName("world")
    ->DenseRange(0, 4)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
