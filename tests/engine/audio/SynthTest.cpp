/*
 * Renders short sounds with the synthesizer and checks their pitch, loudness, length and
 * repeatability from the sample vectors alone. Pitch is measured by counting upward zero
 * crossings, one per cycle, mostly under a flat envelope so that nothing but the waveform shapes
 * the signal. The later tests cover placing notes in a loop, mixing with an offset and
 * normalizing.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/Synth.h"

using Engine::Synth;

namespace
{

int UpwardZeroCrossings(const std::vector<float>& samples)
{
    int crossings = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
    {
        // The sample before must be below zero, so a silent buffer counts 0 and a tone starting at
        // 0 does not count its first rise.
        crossings += samples[i - 1] < 0.0f && samples[i] >= 0.0f ? 1 : 0;
    }
    return crossings;
}

// Attack, decay, sustain and release in that order: full level from start to end.
const Synth::Envelope Flat{0.0f, 0.0f, 1.0f, 0.0f};

TEST(SynthTest, TonesHaveTheirPitchForEveryWaveform)
{
    for (auto wave :
         {Synth::Waveform::Sine, Synth::Waveform::Square, Synth::Waveform::Saw, Synth::Waveform::Triangle})
    {
        const auto samples = Synth::Tone(440.0f, 1.0f, wave, Flat, 0.5f);
        EXPECT_EQ(samples.size(), 44100u);
        EXPECT_NEAR(UpwardZeroCrossings(samples), 440, 2) << static_cast<int>(wave);
    }
}

TEST(SynthTest, ASweepGlidesBetweenItsPitches)
{
    const auto samples = Synth::Sweep(200.0f, 800.0f, 1.0f, Synth::Waveform::Sine, Flat);
    // The pitches below fit a glide by equal ratios, 200 x 4^t. A tenth of a second holds a tenth
    // of the average pitch in cycles: 214 Hz gives about 21.
    const std::vector<float> firstTenth(samples.begin(), samples.begin() + 4410);
    const std::vector<float> lastTenth(samples.end() - 4410, samples.end());
    EXPECT_NEAR(UpwardZeroCrossings(firstTenth), 21, 3); // about 214 Hz over the first tenth
    EXPECT_NEAR(UpwardZeroCrossings(lastTenth), 75, 4);  // about 750 Hz over the last
}

TEST(SynthTest, TheEnvelopeRisesDecaysToSustainAndReleasesToSilence)
{
    const Synth::Envelope envelope{0.1f, 0.1f, 0.5f, 0.2f};
    struct Case
    {
        float time, level;
    };
    // Decay is half done at 0.15, between 1 and 0.5, so 0.75. Release starts at 1.0 - 0.2 = 0.8 s,
    // so at 0.9 half of the sustain is left: 0.25.
    for (const Case& c : {Case{0.0f, 0.0f}, Case{0.05f, 0.5f}, Case{0.1f, 1.0f}, Case{0.15f, 0.75f},
                          Case{0.5f, 0.5f}, Case{0.9f, 0.25f}, Case{1.0f, 0.0f}, Case{-0.1f, 0.0f}})
    {
        EXPECT_NEAR(envelope.Level(c.time, 1.0f), c.level, 1e-5f) << c.time;
    }
}

TEST(SynthTest, NoiseIsTheSameForTheSameSeedAndDiffersForAnother)
{
    const Synth::Envelope hit{0.001f, 0.2f, 0.0f, 0.01f};
    const auto a = Synth::NoiseBurst(0.3f, hit, 0.8f, 4000.0f, 200.0f, 5u);
    const auto b = Synth::NoiseBurst(0.3f, hit, 0.8f, 4000.0f, 200.0f, 5u);
    const auto c = Synth::NoiseBurst(0.3f, hit, 0.8f, 4000.0f, 200.0f, 6u);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    float peak = 0.0f;
    for (float s : a)
    {
        peak = std::max(peak, std::fabs(s));
    }
    EXPECT_GT(peak, 0.3f);
    EXPECT_LE(peak, 0.8f);
}

TEST(SynthTest, RenderedNotesFillExactlyTheLoopAndTailsComeRoundToTheStart)
{
    Synth::Instrument sine;
    sine.envelope = Flat;
    // 120 bpm: 4 beats = 2 s. A note on the last beat lasting two beats runs one beat past the end.
    const auto loop = Synth::RenderNotes({{3.0f, 2.0f, 69, 1.0f}}, sine, 120.0f, 4.0f);
    ASSERT_EQ(loop.size(), 88200u);
    const std::vector<float> firstBeat(loop.begin(), loop.begin() + 22050);
    const std::vector<float> secondBeat(loop.begin() + 22050, loop.begin() + 44100);
    // A beat is 0.5 s or 22050 samples. Note 69 is A at 440 Hz, so the wrapped beat holds 220
    // cycles, and the beat after it must be silent.
    EXPECT_NEAR(UpwardZeroCrossings(firstBeat), 220, 2);
    EXPECT_EQ(UpwardZeroCrossings(secondBeat), 0);
}

TEST(SynthTest, MixIntoGrowsOrWrapsAndNormalizeKeepsSilenceSilent)
{
    std::vector<float> target(4, 0.0f);
    // The offset is three samples. With wrapping, the first value lands at index 3 and the second
    // comes round to index 0; without it, below, the second makes the vector grow to five.
    Synth::MixInto(target, {1.0f, 1.0f}, 3.0f / Synth::SampleRate, 0.5f, true);
    EXPECT_EQ(target, (std::vector<float>{0.5f, 0.0f, 0.0f, 0.5f}));
    Synth::MixInto(target, {1.0f, 1.0f}, 3.0f / Synth::SampleRate, 1.0f, false);
    EXPECT_EQ(target, (std::vector<float>{0.5f, 0.0f, 0.0f, 1.5f, 1.0f}));

    // The peak of 1.5 is scaled to 0.9. Silence has no peak to divide by and has to stay at zero.
    Synth::Normalize(target, 0.9f);
    EXPECT_FLOAT_EQ(target[3], 0.9f);
    std::vector<float> silence(10, 0.0f);
    Synth::Normalize(silence, 0.9f);
    EXPECT_EQ(silence, std::vector<float>(10, 0.0f));
}

} // namespace
