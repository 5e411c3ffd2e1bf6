/*
 * Tests AudioSettings without any player: channel volumes, their storage, the change event, and
 * finding and playing clips by name. A volume write is followed to the places it should reach,
 * which are the getters, the subscribers and the preferences on disk. Each test has its own
 * settings object and starts with emptied preferences, so volumes it does not set are at their
 * defaults.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Preferences.h"
#include "game/audio/AudioClipLibrary.h"
#include "game/audio/AudioFixture.h"
#include "game/audio/AudioSettings.h"

using namespace Varnel::Audio;

namespace
{

class AudioSettingsTest : public VarnelTest::AudioFixture
{
protected:
    std::vector<AudioChannel> Announced()
    {
        std::vector<AudioChannel> channels;
        settings.OnVolumeChanged.Add([&channels](AudioChannel c) { channels.push_back(c); });
        return channels;
    }
    AudioSettings settings;
};

TEST_F(AudioSettingsTest, UsableVolumeIsMasterTimesTheChannel)
{
    settings.SetMasterVolume(0.5f);
    settings.SetMusicVolume(0.2f);
    settings.SetSfxVolume(0.8f);
    // Master is not multiplied by itself: asked for directly it gives 0.5, not 0.25.
    EXPECT_FLOAT_EQ(settings.GetUsableVolume(AudioChannel::Master), 0.5f);
    EXPECT_FLOAT_EQ(settings.GetUsableVolume(AudioChannel::Music), 0.1f);
    EXPECT_FLOAT_EQ(settings.GetUsableVolume(AudioChannel::Sfx), 0.4f);
}

TEST_F(AudioSettingsTest, AWriteIsClampedStoredFlushedAndAnnouncedWithItsChannel)
{
    std::vector<AudioChannel> announced;
    settings.OnVolumeChanged.Add([&](AudioChannel c) { announced.push_back(c); });

    // These two writes overshoot both ends of the range: 1.7 is held as 1 and -0.3 as 0, and the
    // clamped values are also the ones stored.
    settings.SetMusicVolume(1.7f);
    settings.SetVolume(AudioChannel::Sfx, -0.3f);
    settings.SetVolume(AudioChannel::Master, 0.25f);
    settings.SetVolume(static_cast<AudioChannel>(7), 0.5f); // not a channel: nothing

    EXPECT_FLOAT_EQ(settings.MusicVolume(), 1.0f);
    EXPECT_FLOAT_EQ(settings.SfxVolume(), 0.0f);
    EXPECT_FLOAT_EQ(settings.MasterVolume(), 0.25f);
    // Three entries for four writes, in the order of the writes: the invalid channel is not
    // announced.
    EXPECT_EQ(announced,
              (std::vector<AudioChannel>{AudioChannel::Music, AudioChannel::Sfx, AudioChannel::Master}));

    ReloadPreferencesFromDisk(); // flushed at once: the file has them
    // The fallback of -1 lies outside the range of a volume, so a missing key cannot pass for a
    // stored 0.
    EXPECT_FLOAT_EQ(Engine::Preferences::GetFloat("Music volume", -1.0f), 1.0f);
    EXPECT_FLOAT_EQ(Engine::Preferences::GetFloat("Sfx volume", -1.0f), 0.0f);
    EXPECT_FLOAT_EQ(Engine::Preferences::GetFloat("Master volume", -1.0f), 0.25f);
}

TEST_F(AudioSettingsTest, InitializeReadsThePreferencesKeepsHeldValuesForAbsentKeysAndDropsSubscribers)
{
    settings.SetSfxVolume(0.3f);
    // Leaves the channels in three states: effects hold 0.3 without a stored key, master has a
    // stored 0.6 that the object has not read yet, and music has been touched by neither.
    Engine::Preferences::DeleteKey("Sfx volume");
    Engine::Preferences::SetFloat("Master volume", 0.6f);
    int calls = 0;
    settings.OnVolumeChanged.Add([&](AudioChannel) { ++calls; });

    settings.Initialize();
    EXPECT_FLOAT_EQ(settings.MasterVolume(), 0.6f);
    EXPECT_FLOAT_EQ(settings.MusicVolume(), 1.0f);
    EXPECT_FLOAT_EQ(settings.SfxVolume(), 0.3f);

    // A write after Initialize would raise the count if the earlier subscription were still there.
    settings.SetMusicVolume(0.5f);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(settings.OnVolumeChanged.Count(), 1u); // the one empty handler
}

TEST_F(AudioSettingsTest, ClipsAreLookedUpByNameFirstEntryWinsAndUnknownNamesGiveNothing)
{
    AudioClipLibrary library;
    // Both entries carry the same clip name, so comparing with this pointer tells which one the
    // lookup returned.
    const auto first = Clip(0.1f, "first");
    library.library = {{"boom", AudioClipName::JetExplosion, first},
                       {"boom again", AudioClipName::JetExplosion, Clip(0.1f, "second")}};
    settings.library = &library;
    EXPECT_EQ(settings.GetClipByFileName(AudioClipName::JetExplosion), first);
    EXPECT_EQ(settings.GetClipByFileName(AudioClipName::Notification), nullptr);
    // The library may be null, and a lookup then gives null as well.
    settings.library = nullptr;
    EXPECT_EQ(settings.GetClipByFileName(AudioClipName::JetExplosion), nullptr);
}

TEST_F(AudioSettingsTest, PositionedOneShotsPlayAtTheUsableVolumeOfTheirChannel)
{
    AudioClipLibrary library;
    library.library = {{"launch", AudioClipName::MissileLaunch, Clip(0.5f)}};
    settings.library = &library;
    // With no spatial blend the distance of 50 does not lower the level, so the mixed sample
    // depends on the volumes alone.
    settings.spatialBlend = 0.0f;
    settings.SetMasterVolume(0.5f);
    settings.SetSfxVolume(0.5f);

    settings.PlaySoundClipAtPos(AudioClipName::MissileLaunch, {0, 0, 50}, AudioChannel::Sfx);
    settings.PlaySoundClipAtPos(AudioClipName::Notification, {0, 0, 50},
                                AudioChannel::Sfx); // not in the library
    EXPECT_EQ(Engine::AudioMixer::Instance().PlayingCount(), 1u);
    // Room for four frames of two samples each.
    std::vector<float> out(8);
    Engine::AudioMixer::Instance().Mix(out.data(), 4);
    // Clip() fills its samples with 0.25, so the expected value is 0.0625.
    EXPECT_FLOAT_EQ(out[0], 0.25f * 0.25f); // clip level x 0.5 x 0.5
}

} // namespace
