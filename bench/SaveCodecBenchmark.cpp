// Encoding and decoding of a well-played progress record: 200 scenes, 30 ships,
// 100 inventory items, as the cloud pipeline does on every save and load. The document
// variants build nlohmann's tree on the way, as the writer and reader would without their
// streaming and SAX paths.
#include <benchmark/benchmark.h>

#include "game/data/SaveJson.h"

namespace
{

using namespace Varnel::Data;

// Builds every value from the loop indices, with nothing random, so all the benchmarks work on
// equal records and their times can be compared.
PlayerSaveData LargeRecord()
{
    PlayerSaveData record;
    record.Coins = 123456.75f;
    record.Gems = 321.5f;
    for (int i = 0; i < 40; ++i)
    {
        record.CollectedAchievements.push_back("CgkI" + std::to_string(i) + "achievement");
    }
    for (int i = 0; i < 30; ++i)
    {
        // The stats grow with the index: ship 4 gets 6.0 and about 0.4, beside the constants 10
        // and 2.25.
        record.OwnedShips.emplace_back(
            "ship" + std::to_string(i),
            Varnel::Data::ShipStatUpgrade(i * 1.5f, i * 0.1f, 10.0f, 2.25f), i);
    }
    record.SelectedShipID = "ship3";
    for (int i = 0; i < 200; ++i)
    {
        // Scene names cycle through four worlds, so scene 5 becomes "Scenes/World 1/Scene 5".
        LevelSceneSaveData scene("Scenes/World " + std::to_string(i % 4) + "/Scene " + std::to_string(i));
        for (int level = 0; level < 10; ++level)
        {
            // Ten levels in each scene make 2000 entries. Scene 7, level 3 stores 3 and 3007.
            scene.AddData(level, level % 4, 1000 * level + i);
        }
        record.PlayedScenes.push_back(scene);
    }
    for (int i = 0; i < 100; ++i)
    {
        record.Inventory.emplace_back("item" + std::to_string(i));
        record.Inventory.back().quantity = i;
    }
    return record;
}

void BM_EncodeRecord(benchmark::State& state)
{
    const PlayerSaveData record = LargeRecord();
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(SaveJson::Write(record));
    }
    // Encodes once more, outside the timed loop, only to learn the size; size times iterations
    // gives the total from which the library reports throughput.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * SaveJson::Write(record).size()));
}
BENCHMARK(BM_EncodeRecord)->Unit(benchmark::kMicrosecond);

void BM_DecodeRecord(benchmark::State& state)
{
    // Encoded before the loop, so only decoding is timed.
    const std::string text = SaveJson::Write(LargeRecord());
    for (auto _ : state)
    {
        // A new record for each pass keeps Read from meeting entries left by the one before;
        // constructing and destroying it counts in the time.
        PlayerSaveData record;
        benchmark::DoNotOptimize(SaveJson::Read(text, record));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_DecodeRecord)->Unit(benchmark::kMicrosecond);

void BM_EncodeAndDecodeRecord(benchmark::State& state)
{
    const PlayerSaveData record = LargeRecord();
    for (auto _ : state)
    {
        PlayerSaveData back;
        // The temporary text lives until the whole expression ends, so it outlasts the Read call.
        benchmark::DoNotOptimize(SaveJson::Read(SaveJson::Write(record), back));
    }
}
BENCHMARK(BM_EncodeAndDecodeRecord)->Unit(benchmark::kMicrosecond);

void BM_EncodeRecordThroughDocument(benchmark::State& state)
{
    const PlayerSaveData record = LargeRecord();
    for (auto _ : state)
    {
        // Times both halves, building the tree and turning it into text.
        benchmark::DoNotOptimize(SaveJson::Encode(record).dump());
    }
}
BENCHMARK(BM_EncodeRecordThroughDocument)->Unit(benchmark::kMicrosecond);

void BM_DecodeRecordThroughDocument(benchmark::State& state)
{
    const std::string text = SaveJson::Write(LargeRecord());
    for (auto _ : state)
    {
        PlayerSaveData record;
        benchmark::DoNotOptimize(SaveJson::ReadDocument(text, record));
    }
}
BENCHMARK(BM_DecodeRecordThroughDocument)->Unit(benchmark::kMicrosecond);

} // namespace
