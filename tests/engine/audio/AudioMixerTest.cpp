/*
 * Checks the mixer by pulling stereo buffers out of it and reading levels straight from the
 * samples, while engine frames move time on for the questions about whether a voice is still
 * playing. The tests start voices from constant clips, change or stop them by the handle that
 * Start returned, and then pull. The mixer is one shared instance, so the fixture resets it before
 * and after each test and fixes its output rate. Sample values come from Pull and play time from
 * Frames, and the two advance separately.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioMixer.h"
#include "support/EngineFixture.h"

using namespace Engine;

namespace
{

// A constant clip makes every mixed sample equal to gain x level, so levels read straight off.
AudioClipPtr Constant(float level, float seconds, int sampleRate = AudioClip::DefaultSampleRate)
{
    // The length is cut to a whole number of samples, one per frame: 1 s at 44100 gives 44100
    // samples.
    return std::make_shared<const AudioClip>(
        "constant", std::vector<float>(static_cast<std::size_t>(seconds * sampleRate), level), sampleRate);
}

class AudioMixerTest : public VarnelTest::EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        mixer.Reset();
        // With the output at the clips' default rate, one clip sample makes one output frame and
        // no resampling blurs the levels.
        mixer.SetOutputSampleRate(AudioClip::DefaultSampleRate);
    }
    void TearDown() override
    {
        mixer.Reset();
        EngineFixture::TearDown();
    }

    std::vector<float> Pull(std::size_t frames)
    {
        // Two interleaved floats per frame, left first. The 99s are far outside any mixed level,
        // so a sample that Mix failed to write would show.
        std::vector<float> out(frames * 2, 99.0f);
        mixer.Mix(out.data(), frames);
        return out;
    }

    AudioMixer& mixer = AudioMixer::Instance();
};

TEST_F(AudioMixerTest, AVoiceMixesAtItsGainAndStopsPlayingAfterTheClipLengthInRealTime)
{
    const auto voice = mixer.Start(Constant(0.5f, 1.0f), {0.8f, 0.0f, false});
    ASSERT_NE(voice, 0u);

    const auto out = Pull(64);
    EXPECT_FLOAT_EQ(out[0], 0.4f);
    EXPECT_FLOAT_EQ(out[1], 0.4f);

    // Only 64 frames of sound were pulled, so it is engine time that ends the voice: 59 frames are
    // 0.983 s of the 1 s clip, 61 are 1.017 s.
    Frames(59, 1.0 / 60.0);
    EXPECT_TRUE(mixer.IsPlaying(voice));
    Frames(2, 1.0 / 60.0);
    EXPECT_FALSE(mixer.IsPlaying(voice));
}

TEST_F(AudioMixerTest, PanFollowsTheBalanceLaw)
{
    struct Case
    {
        float pan, left, right;
    };
    // The side panned towards stays at full level and only the other is turned down: pan 0.5
    // leaves left at 1 - 0.5 = 0.5, and -0.25 leaves right at 0.75.
    for (const Case& c : {Case{0.0f, 1.0f, 1.0f}, Case{1.0f, 0.0f, 1.0f}, Case{-1.0f, 1.0f, 0.0f},
                          Case{0.5f, 0.5f, 1.0f}, Case{-0.25f, 1.0f, 0.75f}})
    {
        // At half level, under the output limiter's threshold, the gains read off exactly.
        mixer.Reset();
        mixer.Start(Constant(0.5f, 1.0f), {1.0f, c.pan, false});
        const auto out = Pull(8);
        EXPECT_FLOAT_EQ(out[0], 0.5f * c.left) << "pan " << c.pan;
        EXPECT_FLOAT_EQ(out[1], 0.5f * c.right) << "pan " << c.pan;
    }
}

TEST_F(AudioMixerTest, AGainChangeGlidesOverOneBufferInsteadOfJumping)
{
    const auto voice = mixer.Start(Constant(1.0f, 1.0f), {1.0f, 0.0f, false});
    mixer.SetGain(voice, 0.0f, 0.0f);
    const auto out = Pull(100);
    EXPECT_GT(out[0], 0.9f);
    // Index 100 is the left sample of frame 50, half way through the 100-frame buffer, so the gain
    // should be near 0.5 there. Index 198 is the left sample of the last frame.
    EXPECT_LT(out[100], 0.6f);
    EXPECT_GT(out[100], 0.4f);
    EXPECT_NEAR(out[198], 0.0f, 1e-5f);
    EXPECT_FLOAT_EQ(Pull(4)[0], 0.0f);
}

TEST_F(AudioMixerTest, AStoppedVoiceFadesOutOverOneBufferAndIsGone)
{
    // Looping and 5 s long, so the silence below can only come from Stop and not from the clip
    // running out.
    const auto voice = mixer.Start(Constant(1.0f, 5.0f), {1.0f, 0.0f, true});
    mixer.Stop(voice);
    EXPECT_FALSE(mixer.IsPlaying(voice));
    const auto fading = Pull(50);
    EXPECT_GT(fading[0], 0.9f);
    EXPECT_NEAR(fading[98], 0.0f, 1e-5f);
    const auto after = Pull(50);
    EXPECT_FLOAT_EQ(after[0], 0.0f);
    EXPECT_EQ(mixer.PlayingCount(), 0u);
}

TEST_F(AudioMixerTest, LoopingVoicesPlayOnAndTurningLoopOffFinishesThePassInProgress)
{
    const auto voice = mixer.Start(Constant(0.5f, 1.0f), {1.0f, 0.0f, true});
    Frames(150, 1.0 / 60.0); // 2.5 s: half way through the third pass
    EXPECT_TRUE(mixer.IsPlaying(voice));

    // 2.5 s in, half a pass or 30 frames remain: after 29 the voice still plays, after 31 it has
    // ended.
    mixer.SetLoop(voice, false);
    Frames(29, 1.0 / 60.0);
    EXPECT_TRUE(mixer.IsPlaying(voice));
    Frames(2, 1.0 / 60.0);
    EXPECT_FALSE(mixer.IsPlaying(voice));
}

TEST_F(AudioMixerTest, LoudVoicesTogetherAreLimitedBelowFullScaleAndEveryBufferIsOverwritten)
{
    mixer.Start(Constant(0.8f, 1.0f), {1.0f, 0.0f, false});
    mixer.Start(Constant(0.8f, 1.0f), {1.0f, 0.0f, false});
    // The two voices add up to 1.6 before limiting. The samples are all positive, so checking the
    // upper bound is enough.
    const auto loud = Pull(4096);
    for (float sample : loud)
    {
        ASSERT_LE(sample, SoftLimiter::Ceiling);
    }
    EXPECT_GT(loud[0], SoftLimiter::Threshold);              // the first frames are bent, not silenced
    EXPECT_NEAR(loud.back(), SoftLimiter::Threshold, 0.01f); // then the gain holds the level

    mixer.Reset();
    EXPECT_FLOAT_EQ(Pull(4)[0], 0.0f); // the 99s of the buffer are gone
}

TEST_F(AudioMixerTest, ClipsAtAnotherRateAreResampledToTheOutputRate)
{
    // A 22.05 kHz clip of 100 frames lasts 200 frames at 44.1 kHz.
    mixer.Start(Constant(0.5f, 100.0f / 22050.0f, 22050), {1.0f, 0.0f, false});
    const auto out = Pull(300);
    EXPECT_FLOAT_EQ(out[2 * 199], 0.5f);
    EXPECT_FLOAT_EQ(out[2 * 201], 0.0f);
}

TEST_F(AudioMixerTest, MissingOrEmptyClipsStartNothing)
{
    // 0 is the handle for no voice, and asking whether it plays is allowed.
    EXPECT_EQ(mixer.Start(nullptr, {}), 0u);
    EXPECT_EQ(mixer.Start(std::make_shared<const AudioClip>("empty", std::vector<float>{}), {}), 0u);
    EXPECT_FALSE(mixer.IsPlaying(0));
}

} // namespace
