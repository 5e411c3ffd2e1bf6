/*
 * Drives AudioClipPlayer components frame by frame and checks the volume, clip and playing state
 * of the AudioSource beside them. The players of a test share one AudioSettings, so a volume set
 * there reaches them through its OnVolumeChanged event. Fades are followed by stepping frames
 * slightly longer than a fade step and reading the source's volume after each. The pause tests
 * rely on the mission hooks that SetUp installs before a player exists.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/audio/AudioClipLibrary.h"
#include "game/audio/AudioClipPlayer.h"
#include "game/audio/AudioFixture.h"
#include "game/audio/AudioSettings.h"
#include "game/mission/GameplayManager.h"
#include "game/mission/MissionSeams.h"

using namespace Varnel::Audio;
using Engine::GameObject;

namespace
{

// A hair over a fade step, so each frame surely reaches the step's (float) real-time wait.
constexpr double FadeFrame = 0.1 + 1e-6;

// Players keep raw pointers to the settings and library held here. Both outlive TearDown, because
// gtest destroys the fixture object after it.
class AudioClipPlayerTest : public VarnelTest::AudioFixture
{
protected:
    void SetUp() override
    {
        AudioFixture::SetUp();
        // MissileLaunch is the only entry, so JetExplosion serves as a name that the library
        // cannot resolve.
        library.library = {{"launch", AudioClipName::MissileLaunch, Clip(2.0f)}};
        settings.library = &library;
        // The mission run tells the players about its pause, as the game sets it up.
        Varnel::MissionSeams::Install();
    }
    void TearDown() override
    {
        // The event is static and would carry over into the next test if it were not cleared.
        AudioClipPlayer::GamePauseEvent = nullptr;
        AudioFixture::TearDown();
    }
    // The AudioSource is added first and the fields are filled in the callback, so both are in
    // place when the player wakes and decides whether to play.
    AudioClipPlayer& MakePlayer(AudioChannel channel, bool playOnAwake = false, float multiplier = 1.0f)
    {
        GameObject* object = GameObject::Create("player");
        object->AddComponent<Engine::AudioSource>();
        return object->AddConfigured<AudioClipPlayer>(
            [&](AudioClipPlayer& player)
            {
                player.settings = &settings;
                player.channel = channel;
                player.playOnAwake = playOnAwake;
                player.volumeMultiplier = multiplier;
            });
    }

    // Reads through Source(), which is null for a player without an AudioSource, so it suits only
    // players that have one.
    static float SourceVolume(AudioClipPlayer& player) { return player.Source()->Volume(); }

    AudioClipLibrary library;
    AudioSettings settings;
};

TEST_F(AudioClipPlayerTest, PlayersFollowTheVolumeRulesOfTheirChannelLive)
{
    settings.SetMasterVolume(0.5f);
    settings.SetSfxVolume(0.8f);
    AudioClipPlayer& effects = MakePlayer(AudioChannel::Sfx);
    AudioClipPlayer& music = MakePlayer(AudioChannel::Music, false, 0.5f);
    effects.Play(Clip(5.0f), false);
    music.Play(Clip(5.0f), false);
    // 0.5 master x 0.8 effects, with the multiplier left at 1.
    EXPECT_FLOAT_EQ(SourceVolume(effects), 0.4f);
    EXPECT_FLOAT_EQ(SourceVolume(music), 0.25f); // 0.5 multiplier x 0.5 master x 1 music

    settings.SetMasterVolume(1.0f);
    EXPECT_FLOAT_EQ(SourceVolume(effects), 0.8f);
    EXPECT_FLOAT_EQ(SourceVolume(music), 0.5f);

    settings.SetMusicVolume(0.2f);
    // The music volume leaves the effects player alone, while the music player drops to 0.5 x 1 x
    // 0.2 = 0.1.
    EXPECT_FLOAT_EQ(SourceVolume(effects), 0.8f);
    EXPECT_FLOAT_EQ(SourceVolume(music), 0.1f);
}

TEST_F(AudioClipPlayerTest, PlayOnAwakePlaysTheAssignedClipWithLooping)
{
    GameObject* object = GameObject::Create("ambience");
    object->AddComponent<Engine::AudioSource>();
    AudioClipPlayer& player = object->AddConfigured<AudioClipPlayer>(
        [&](AudioClipPlayer& p)
        {
            p.settings = &settings;
            p.looping = true;
            // The clip has to be assigned inside the callback: playOnAwake keeps its default here,
            // and playback starts as the component wakes, before a frame has run.
            p.SetClip(Clip(0.5f));
        });
    EXPECT_TRUE(player.IsPlaying());
    Frames(60);
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_TRUE(player.Source()->Loop());
}

TEST_F(AudioClipPlayerTest, AFadeInStepsUpByATenthEveryTenthOfARealSecondAndEndsBelowTheTarget)
{
    AudioClipPlayer& player = MakePlayer(AudioChannel::Music);
    Engine::Time::SetTimeScale(0.0f); // paused: fades still run on real time
    player.Play(Clip(10.0f), true);
    EXPECT_TRUE(player.IsPlaying());

    // Read before the first frame: a fading play must already have put the source at 0.
    std::vector<float> levels{SourceVolume(player)};
    for (int step = 0; step < 12; ++step)
    {
        Frame(FadeFrame);
        levels.push_back(SourceVolume(player));
    }
    // One reading before the frames and one after each of the 12. The level gains 0.1 per step up
    // to 0.9 at the ninth, and the last three steps leave it there instead of reaching the target
    // of 1.
    const std::vector<float> expected = {0.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f,
                                         0.7f, 0.8f, 0.9f, 0.9f, 0.9f, 0.9f};
    ASSERT_EQ(levels.size(), expected.size());
    for (std::size_t i = 0; i < levels.size(); ++i)
    {
        EXPECT_NEAR(levels[i], expected[i], 1e-5f) << "step " << i;
    }
    EXPECT_TRUE(player.IsPlaying());
}

TEST_F(AudioClipPlayerTest, AFadeOutStepsDownFromTheTargetAndThenStops)
{
    settings.SetMasterVolume(0.5f);
    AudioClipPlayer& player = MakePlayer(AudioChannel::Sfx);
    player.Play(Clip(10.0f), false);
    // A fading stop changes nothing at once, so the first reading below is still the full 0.5.
    player.Stop(true);

    std::vector<float> levels{SourceVolume(player)};
    for (int step = 0; step < 5; ++step)
    {
        Frame(FadeFrame);
        levels.push_back(SourceVolume(player));
        // Steps 0 to 3 lower the level from 0.4 to 0.1 with the clip still playing. Step 4 stops
        // the source without touching its volume, which is why 0.1 comes twice.
        EXPECT_EQ(player.IsPlaying(), step < 4) << "step " << step;
    }
    const std::vector<float> expected = {0.5f, 0.4f, 0.3f, 0.2f, 0.1f, 0.1f};
    for (std::size_t i = 0; i < levels.size(); ++i)
    {
        EXPECT_NEAR(levels[i], expected[i], 1e-5f) << "step " << i;
    }
}

TEST_F(AudioClipPlayerTest, AVolumeChangeOrAPlayWithoutFadeDuringAFadeSetsTheExactLevel)
{
    AudioClipPlayer& player = MakePlayer(AudioChannel::Music);
    player.Play(Clip(10.0f), true);
    Frames(3, FadeFrame);
    settings.SetMusicVolume(0.7f);
    EXPECT_FLOAT_EQ(SourceVolume(player), 0.7f);
    player.Play(false);
    EXPECT_FLOAT_EQ(SourceVolume(player), 0.7f);
    Frame(FadeFrame); // the fade runs on beside and sets its next step
    // The fade counts from its own level and not from the source's: three steps made 0.3, so the
    // fourth sets 0.4 and overwrites the 0.7.
    EXPECT_NEAR(SourceVolume(player), 0.4f, 1e-5f);
}

TEST_F(AudioClipPlayerTest, PlayByNameUsesTheLibraryAndAnUnknownNamePlaysNothing)
{
    AudioClipPlayer& player = MakePlayer(AudioChannel::Master);
    player.Play(AudioClipName::MissileLaunch, AudioChannel::Sfx, false);
    EXPECT_EQ(player.channel, AudioChannel::Sfx);
    EXPECT_EQ(player.Clip(), library.library[0].clip);
    EXPECT_TRUE(player.IsPlaying());

    // A failed lookup still acts on the player: the earlier clip is replaced by null and its
    // playback ends.
    player.Play(AudioClipName::JetExplosion, AudioChannel::Sfx, false);
    EXPECT_EQ(player.Clip(), nullptr);
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(AudioClipPlayerTest, PlayAndStopFromAnotherThreadAreIgnored)
{
    AudioClipPlayer& player = MakePlayer(AudioChannel::Sfx);
    // Joining before the checks means the other thread's call has finished, so the state read
    // below is its final result.
    std::thread([&] { player.Play(Clip(1.0f), false); }).join();
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(player.Clip(), nullptr);

    player.Play(Clip(1.0f), false);
    std::thread([&] { player.Stop(false); }).join();
    EXPECT_TRUE(player.IsPlaying());
}

TEST_F(AudioClipPlayerTest, PausingTheMissionStopsPlayersThatStopWhenPausedAndResumingLeavesThemStopped)
{
    // Players exist on both sides of the manager's creation, so the pause has to reach them
    // whatever the order.
    AudioClipPlayer& early = MakePlayer(AudioChannel::Sfx); // built before the mission's manager
    auto& gameplay = GameObject::Create("mission")->AddComponent<Varnel::GameplayManager>();
    AudioClipPlayer& effects = MakePlayer(AudioChannel::Sfx);
    AudioClipPlayer& music = MakePlayer(AudioChannel::Music);
    // Changed after the player was built, so the flag has to count at the moment of the pause.
    music.stopWhenPaused = false;
    Frame();
    for (AudioClipPlayer* player : {&early, &effects, &music})
    {
        player->Play(Clip(5.0f), false);
    }

    gameplay.SetGamePaused(true);
    EXPECT_FALSE(early.IsPlaying());
    EXPECT_FALSE(effects.IsPlaying());
    EXPECT_TRUE(music.IsPlaying());
    gameplay.SetGamePaused(false);
    EXPECT_FALSE(effects.IsPlaying());
}

TEST_F(AudioClipPlayerTest, ADestroyedPlayerHearsNoMoreVolumeChangesOrPauses)
{
    auto& gameplay = GameObject::Create("mission")->AddComponent<Varnel::GameplayManager>();
    AudioClipPlayer& player = MakePlayer(AudioChannel::Sfx);
    // The event may hold handlers besides this player's, so the test compares against a count
    // taken here and not a fixed number.
    const std::size_t subscribed = settings.OnVolumeChanged.Count();
    GameObject::Destroy(&player.GetGameObject());
    Frame();
    EXPECT_EQ(settings.OnVolumeChanged.Count(), subscribed - 1);
    settings.SetSfxVolume(0.3f); // under ASan a dangling handler would fail here
    gameplay.SetGamePaused(true);
    gameplay.SetGamePaused(false); // the pause flag is shared by every scene
}

TEST_F(AudioClipPlayerTest, WithoutAnAudioSourceNothingHappens)
{
    // Built by hand because MakePlayer adds an AudioSource. With playOnAwake set, waking up
    // without a source is covered as well.
    AudioClipPlayer& player = GameObject::Create("bare")->AddConfigured<AudioClipPlayer>(
        [&](AudioClipPlayer& p)
        {
            p.settings = &settings;
            p.playOnAwake = true;
        });
    player.Play(Clip(1.0f), true);
    player.Stop(true);
    Frames(3, FadeFrame);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(player.Source(), nullptr);
}

} // namespace
