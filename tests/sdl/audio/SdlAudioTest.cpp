/*
 * Opens and closes the sound device under SDL's dummy driver, which needs no sound hardware, and
 * under a driver name that does not exist. SDL reads the driver from SDL_AUDIODRIVER when audio
 * starts, so each test sets the variable before calling Open.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/backend/sdl/SdlAudio.h"
#include "engine/core/Log.h"

using Engine::SdlAudio;

namespace
{

// Restores SDL_AUDIODRIVER after a test that changes it.
class SdlAudioTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Engine::Log::SetQuiet(true);
        const char* driver = std::getenv("SDL_AUDIODRIVER");
        // An unset variable is remembered as "dummy", so TearDown leaves it set to that rather
        // than unset.
        m_Saved = driver ? driver : "dummy";
    }
    void TearDown() override
    {
        SdlAudio::Close();
        setenv("SDL_AUDIODRIVER", m_Saved.c_str(), 1);
    }

private:
    std::string m_Saved;
};

TEST_F(SdlAudioTest, TheDummyDriverOpensAndTheMixerFollowsTheDeviceRate)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(SdlAudio::Open());
    EXPECT_TRUE(SdlAudio::IsOpen());
    EXPECT_TRUE(SdlAudio::Open()); // already open
    EXPECT_GT(SdlAudio::SampleRate(), 0);
    EXPECT_EQ(Engine::AudioMixer::Instance().OutputSampleRate(), SdlAudio::SampleRate());
    SdlAudio::Close();
    EXPECT_FALSE(SdlAudio::IsOpen());
    SdlAudio::Close(); // twice is harmless
}

TEST_F(SdlAudioTest, WithNoUsableDriverOpenFailsWithALogLineAndTheGameRunsOn)
{
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    Engine::LogCapture log;
    EXPECT_FALSE(SdlAudio::Open());
    EXPECT_FALSE(SdlAudio::IsOpen());
    EXPECT_EQ(SdlAudio::SampleRate(), 0);
    // Fatal on purpose: calling back() on an empty list is undefined.
    ASSERT_FALSE(log.Lines().empty());
    EXPECT_NE(log.Lines().back().find("No sound"), std::string::npos);
}

} // namespace
