/*
 * Feeds sines, spikes and non-finite samples through the limiter and checks both the samples and
 * the gain it is left with. Process works in place on interleaved stereo and takes a count of
 * frames, not floats. The limiter keeps its gain from one call to the next, so tests either use a
 * fresh one or rely on that carry-over. Knee is the stateless curve that bends what goes past the
 * threshold, and it is tested on its own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/audio/SoftLimiter.h"

using Engine::SoftLimiter;

namespace
{

// Interleaved stereo of a sine at `amplitude`, both channels alike unless `rightScale` says.
std::vector<float> Sine(float amplitude, std::size_t frames, float rightScale = 1.0f, float hertz = 440.0f)
{
    std::vector<float> out(frames * 2);
    for (std::size_t frame = 0; frame < frames; ++frame)
    {
        const float value = amplitude * std::sin(2.0f * 3.14159265f * hertz * frame / 44100.0f);
        out[frame * 2] = value;
        out[frame * 2 + 1] = value * rightScale;
    }
    return out;
}

// `from` counts floats, not frames: 2 * 4410 skips the first 0.1 s of stereo at 44.1 kHz.
float Peak(const std::vector<float>& samples, std::size_t from = 0)
{
    float peak = 0.0f;
    for (std::size_t i = from; i < samples.size(); ++i)
    {
        peak = std::max(peak, std::abs(samples[i]));
    }
    return peak;
}

TEST(SoftLimiterTest, QuietSignalsPassBitForBit)
{
    SoftLimiter limiter;
    // One limiter serves all the amplitudes, so the gain must still be exactly 1 after each. The
    // threshold itself counts as quiet.
    for (float amplitude : {0.0f, 0.1f, 0.5f, SoftLimiter::Threshold})
    {
        const auto in = Sine(amplitude, 4096);
        auto out = in;
        limiter.Process(out.data(), 4096);
        EXPECT_EQ(out, in) << "amplitude " << amplitude;
    }
    EXPECT_EQ(limiter.Gain(), 1.0f);
}

TEST(SoftLimiterTest, NoSampleGoesPastTheCeilingHoweverLoud)
{
    for (float amplitude : {0.81f, 1.0f, 1.5f, 4.0f, 100.0f})
    {
        // A fresh limiter each time, so the loud start meets unity gain and not the gain left by
        // the amplitude before.
        SoftLimiter limiter;
        auto out = Sine(amplitude, 44100);
        limiter.Process(out.data(), 44100);
        EXPECT_LE(Peak(out), SoftLimiter::Ceiling) << "amplitude " << amplitude;
        // Once the gain has come down the level is held near the threshold, not squared off.
        EXPECT_NEAR(Peak(out, 2 * 4410), SoftLimiter::Threshold, 0.02f) << "amplitude " << amplitude;
    }
}

TEST(SoftLimiterTest, ASingleSpikeAndNonFiniteSamplesStayInside)
{
    SoftLimiter limiter;
    // Eight frames: opposite spikes in frame 2, opposite infinities in frame 4 and a NaN on the
    // left of frame 6. The zeros in between show that the kept gain is not spoiled by them.
    std::vector<float> out(16, 0.0f);
    out[4] = 50.0f;
    out[5] = -50.0f;
    out[8] = std::numeric_limits<float>::infinity();
    out[9] = -std::numeric_limits<float>::infinity();
    out[12] = std::numeric_limits<float>::quiet_NaN();
    limiter.Process(out.data(), 8);
    for (float sample : out)
    {
        EXPECT_TRUE(std::isfinite(sample));
        EXPECT_LE(std::abs(sample), SoftLimiter::Ceiling);
    }
}

TEST(SoftLimiterTest, TheGainIsSharedByBothChannelsSoTheImageDoesNotShift)
{
    SoftLimiter limiter;
    auto out = Sine(2.0f, 8820, 0.25f); // loud left, quiet right
    limiter.Process(out.data(), 8820);
    // Past the attack both channels are turned down alike: right stays a quarter of left.
    for (std::size_t frame = 4410; frame < 8820; ++frame)
    {
        // Near zero the ratio is mostly rounding, and near the threshold the knee may bend the
        // left sample but not the quieter right one, so both ranges are left out.
        if (std::abs(out[frame * 2]) > 0.1f && std::abs(out[frame * 2]) < SoftLimiter::Threshold * 0.9f)
        {
            ASSERT_NEAR(out[frame * 2 + 1] / out[frame * 2], 0.25f, 0.01f) << "frame " << frame;
        }
    }
}

TEST(SoftLimiterTest, AfterALoudPassageTheGainComesBackToUnity)
{
    SoftLimiter limiter;
    auto loud = Sine(2.0f, 4410);
    limiter.Process(loud.data(), 4410);
    // Holding a peak of 2 near the threshold takes a gain of about Threshold / 2.
    EXPECT_LT(limiter.Gain(), 0.5f);

    auto quiet = Sine(0.3f, 44100);
    limiter.Process(quiet.data(), 44100); // a second: five release times
    // An exact comparison: the release has to land on 1 and not just come near it, or the
    // bit-for-bit check below would fail.
    EXPECT_EQ(limiter.Gain(), 1.0f);
    const auto in = Sine(0.3f, 1024);
    auto out = in;
    limiter.Process(out.data(), 1024);
    EXPECT_EQ(out, in);
}

TEST(SoftLimiterTest, TheKneeIsContinuousAndRisesToTheCeiling)
{
    EXPECT_EQ(SoftLimiter::Knee(SoftLimiter::Threshold), SoftLimiter::Threshold);
    EXPECT_NEAR(SoftLimiter::Knee(SoftLimiter::Threshold + 1e-4f), SoftLimiter::Threshold + 1e-4f, 1e-5f);
    float last = SoftLimiter::Threshold;
    for (float x = SoftLimiter::Threshold + 0.01f; x < 10.0f; x += 0.01f)
    {
        const float y = SoftLimiter::Knee(x);
        // Equal neighbours are allowed, because close to the ceiling the curve gets too flat for
        // floats to tell steps of 0.01 apart.
        ASSERT_GE(y, last) << x;
        ASSERT_LE(y, SoftLimiter::Ceiling) << x;
        ASSERT_EQ(SoftLimiter::Knee(-x), -y) << x;
        last = y;
    }
}

} // namespace
