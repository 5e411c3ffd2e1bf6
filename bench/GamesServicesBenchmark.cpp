// Commits to the local games services: one durable SQLite transaction each, plus the
// completion's trip through the main-thread dispatcher.
#include <cstdlib>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/core/MainThreadDispatcher.h"
#include "platform/services/LocalGamesServices.h"

namespace
{

using Platform::LocalGamesServices;

// Runs the callbacks that are due by now. The benchmark calls it after each request, while the
// locals captured by reference in the callbacks are still alive.
void RunDue()
{
    auto& dispatcher = Engine::MainThreadDispatcher::Instance();
    dispatcher.RunDue(dispatcher.Now());
}

void BM_CommitSavedGame(benchmark::State& state)
{
    Engine::Log::SetQuiet(true);
    std::string folder = (std::filesystem::temp_directory_path() / "varnel-bench-XXXXXX").string();
    // mkdtemp overwrites the XXXXXX in the string itself, so folder holds the real name from here
    // on.
    if (!mkdtemp(folder.data()))
    {
        state.SkipWithError("no temporary folder");
        return;
    }
    {
        // The inner block ends the life of the services before remove_all deletes the folder that
        // holds their data.
        LocalGamesServices services(LocalGamesServices::Options{folder + "/data", "bench", {}});
        services.SetPlayerPicker(LocalGamesServices::FixedPlayer("bench"));
        services.Authenticate(false, [](bool) {});
        RunDue();
        Platform::SavedGameMetadata game;
        services.OpenWithAutomaticConflictResolution(
            "cstrsv0.dat", Platform::DataSource::ReadCacheOrNetwork,
            Platform::ConflictResolutionStrategy::UseLongestPlaytime,
            [&game](Platform::RequestStatus, const Platform::SavedGameMetadata& opened) { game = opened; });
        // The opened game's metadata arrives through the callback, so this must run before the
        // loop, which commits against game.
        RunDue();
        // About the size of a well-played record's JSON.
        const Platform::Bytes content(static_cast<std::size_t>(state.range(0)), '7');
        // The play time starts with a value because the loop adds to it through a dereference.
        // Each commit then reports a minute more than the last: 60 s, 120 s, up to 60000 s after
        // 1000 commits.
        Platform::SavedGameMetadataUpdate update{0.0, "Saved at: 12/23/2025 1:16:00 AM"};
        int failures = 0;
        for (auto _ : state)
        {
            *update.playedTimeSeconds += 60.0;
            services.CommitUpdate(
                game, update, content,
                [&failures](Platform::RequestStatus status, const Platform::SavedGameMetadata&)
                { failures += status != Platform::RequestStatus::Success; });
            // Inside the timed loop on purpose: the completion is part of the cost, and it is
            // where a failed status gets counted.
            RunDue();
        }
        // Checked after the loop to keep the error path out of the timing; a single failure
        // discards the result.
        if (failures > 0)
        {
            state.SkipWithError("a commit failed");
        }
        state.SetItemsProcessed(state.iterations());
    }
    std::filesystem::remove_all(folder);
}

// Real time, since a durable commit spends time waiting for the disk that CPU time would not show.
BENCHMARK(BM_CommitSavedGame)->Arg(16 * 1024)->Iterations(1000)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace
