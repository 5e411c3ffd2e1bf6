/*
 * Times the audio code piece by piece: the mixer and the limiter on buffers of 1024 stereo frames,
 * then the making of sound effects and of music. What a function prepares before its state loop is
 * not measured; only the body of the loop is.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "content/MusicStyleContent.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/SoftLimiter.h"
#include "game/audio/GameSounds.h"
#include "game/audio/MusicComposer.h"

namespace
{

// One device buffer (1024 frames, about 23 ms) with `voices` sounds playing.
void BM_MixBuffer(benchmark::State& state)
{
    Engine::AudioMixer& mixer = Engine::AudioMixer::Instance();
    // The mixer is one shared instance, so it is reset before and after; sounds left playing would
    // add to a later run's time.
    mixer.Reset();
    const auto clip = std::make_shared<const Engine::AudioClip>("tone", std::vector<float>(44100 * 5, 0.1f));
    for (int i = 0; i < state.range(0); ++i)
    {
        mixer.Start(clip, {0.5f, (i % 3) - 1.0f, true});
    }
    std::vector<float> out(1024 * 2);
    for (auto _ : state)
    {
        mixer.Mix(out.data(), 1024);
        benchmark::DoNotOptimize(out.data());
    }
    mixer.Reset();
}
BENCHMARK(BM_MixBuffer)->Arg(1)->Arg(16)->Arg(64);

// The output limiter alone on one device buffer: a quiet mix (under the threshold: the cheap
// path) and one twice full scale (the gain rides and the knee bends).
void BM_LimitBuffer(benchmark::State& state)
{
    const float amplitude = static_cast<float>(state.range(0)) / 100.0f;
    std::vector<float> source(1024 * 2);
    for (std::size_t i = 0; i < source.size(); ++i)
    {
        // i / 2 is the frame, so both channels match. Over 100 frames the wave climbs from 0 to
        // the amplitude in the first 50, then runs from 0 down to its negative in the rest.
        source[i] =
            amplitude * ((i / 2) % 100 < 50 ? 1.0f : -1.0f) * static_cast<float>((i / 2) % 50) / 49.0f;
    }
    Engine::SoftLimiter limiter;
    std::vector<float> out(source.size());
    for (auto _ : state)
    {
        // Process changes the buffer in place, so each pass needs the source again; the copy is
        // part of the measured time.
        std::copy(source.begin(), source.end(), out.begin());
        limiter.Process(out.data(), 1024);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_LimitBuffer)->Arg(50)->Arg(200);

void BM_SynthesizeEveryEffect(benchmark::State& state)
{
    for (auto _ : state)
    {
        for (std::string_view recipe : Varnel::Audio::GameSounds::Recipes())
        {
            benchmark::DoNotOptimize(Varnel::Audio::GameSounds::Make(recipe));
        }
    }
}
BENCHMARK(BM_SynthesizeEveryEffect)->Unit(benchmark::kMillisecond);

void BM_ComposeTrack(benchmark::State& state)
{
    if (!Varnel::Content::MusicStyleContent::EnsureLoaded())
    {
        state.SkipWithError("the music styles did not load");
        return;
    }
    const auto& styles = Varnel::Audio::MusicComposer::Styles();
    // The remainder keeps the index in range: with three styles, arguments 3 and 4 would give
    // styles 0 and 1 again.
    const std::string_view style = styles[static_cast<std::size_t>(state.range(0)) % styles.size()];
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(Varnel::Audio::MusicComposer::Compose(style, 1u, 8));
    }
    state.SetLabel(std::string(style));
}
BENCHMARK(BM_ComposeTrack)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

} // namespace
