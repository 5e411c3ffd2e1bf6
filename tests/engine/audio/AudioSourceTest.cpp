/*
 * Drives AudioSource components on game objects and checks what they do to the voices of the
 * shared mixer. A source starts a main voice with Play and further voices with PlayOneShot, and
 * the tests look at the main one through MainVoice and the mixer's State, and at the rest through
 * PlayingCount. Because the counts cover the whole mixer, the fixture clears it around each test.
 * Frames moves time on, which ends clips and lets a spatial source follow its position.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"

using namespace Engine;

namespace
{

AudioClipPtr Clip(float seconds)
{
    return std::make_shared<const AudioClip>(
        "clip", std::vector<float>(static_cast<std::size_t>(seconds * 44100), 0.5f));
}

class AudioSourceTest : public VarnelTest::EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        AudioMixer::Instance().Reset();
    }
    void TearDown() override
    {
        EngineFixture::TearDown();
        // Reset comes after the engine's own teardown here, so voices still sounding once the
        // objects are dealt with do not reach the next test's counts.
        AudioMixer::Instance().Reset();
    }

    static AudioSource& MakeSource(const glm::vec3& position = {})
    {
        GameObject* object = GameObject::Create("source");
        object->GetTransform().SetPosition(position);
        return object->AddComponent<AudioSource>();
    }

    static AudioMixer::VoiceState Voice(const AudioSource& source)
    {
        const auto state = AudioMixer::Instance().State(source.MainVoice());
        // A missing voice fails the test without ending it; the default state below keeps the
        // caller from reading an empty optional.
        EXPECT_TRUE(state.has_value());
        return state.value_or(AudioMixer::VoiceState{});
    }
};

TEST_F(AudioSourceTest, PlayRunsTheClipOnceAndVolumeChangesReachTheVoiceWhilePlaying)
{
    AudioSource& source = MakeSource();
    source.SetClip(Clip(0.5f));
    source.SetVolume(0.6f);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_FLOAT_EQ(Voice(source).gain, 0.6f);

    source.SetVolume(1.7f); // clamped
    EXPECT_FLOAT_EQ(source.Volume(), 1.0f);
    EXPECT_FLOAT_EQ(Voice(source).gain, 1.0f);

    // 31 frames are 0.517 s, just past the 0.5 s clip.
    Frames(31, 1.0 / 60.0);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, PlayAgainRestartsAndStopEndsIt)
{
    AudioSource& source = MakeSource();
    source.SetClip(Clip(1.0f));
    source.Play();
    const auto first = source.MainVoice();
    Frames(30);
    // The second Play ends the first voice rather than layering over it, so the old handle goes
    // dead at once. With steps of 1/60 s, 30 + 45 frames are 1.25 s after the first start but only
    // 0.75 s after the second, inside the 1 s clip.
    source.Play();
    EXPECT_FALSE(AudioMixer::Instance().IsPlaying(first));
    Frames(45); // past the first start's end, not the second's
    EXPECT_TRUE(source.IsPlaying());
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(AudioMixer::Instance().PlayingCount(), 0u);
}

TEST_F(AudioSourceTest, DeactivatingTheObjectStopsItsSoundsAndASwitchedOffSourceStaysSilent)
{
    AudioSource& source = MakeSource();
    source.SetClip(Clip(5.0f));
    source.SetLoop(true);
    source.Play();
    // One looping main voice and one long one-shot, so the drop to zero below shows that
    // deactivation stops both kinds, and that neither simply ran out.
    source.PlayOneShot(Clip(5.0f));
    ASSERT_EQ(AudioMixer::Instance().PlayingCount(), 2u);

    source.GetGameObject().SetActive(false);
    EXPECT_EQ(AudioMixer::Instance().PlayingCount(), 0u);
    source.Play();
    source.PlayOneShot(Clip(1.0f));
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(AudioMixer::Instance().PlayingCount(), 0u);
}

TEST_F(AudioSourceTest, OneShotsOverlapAndDoNotCountAsTheMainClip)
{
    AudioSource& source = MakeSource();
    source.SetVolume(0.5f);
    source.PlayOneShot(Clip(1.0f), 0.5f);
    source.PlayOneShot(Clip(1.0f));
    // IsPlaying looks at the main voice alone, and Play was never called; the two one-shots show
    // up only in the mixer's count.
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(AudioMixer::Instance().PlayingCount(), 2u);
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWhenTheObjectIsActivated)
{
    GameObject* object = GameObject::Create("ambience");
    // Switched off before the source is added, so that adding it cannot start the clip and
    // SetActive(true) is the only possible trigger.
    object->SetActive(false);
    AudioSource& source = object->AddConfigured<AudioSource>(
        [](AudioSource& s)
        {
            s.SetClip(Clip(1.0f));
            s.playOnAwake = true;
        });
    EXPECT_FALSE(source.IsPlaying());
    object->SetActive(true);
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioSourceTest, ASpatialSourceIsPannedAndAttenuatedFromTheListenerAndFollowsItEveryFrame)
{
    GameObject::Create("camera")->AddComponent<AudioListener>();
    AudioSource& source = MakeSource({20, 0, 0});
    source.SetSpatial({1.0f, 10.0f, 100.0f});
    source.SetClip(Clip(5.0f));
    source.Play();
    // Pan and gain are already placed when Play returns, before any frame has run.
    EXPECT_FLOAT_EQ(Voice(source).pan, 1.0f);
    EXPECT_NEAR(Voice(source).gain, 0.4444444f, 1e-5f); // (10/20 - 0.1) / 0.9

    source.GetTransform().SetPosition({0, 0, -5});
    // The move reaches the voice only with the next frame. At 5 units the source is inside the
    // minimum distance of 10, hence full gain, and straight ahead, hence centred.
    Frame();
    EXPECT_NEAR(Voice(source).pan, 0.0f, 1e-5f);
    EXPECT_FLOAT_EQ(Voice(source).gain, 1.0f);
}

TEST_F(AudioSourceTest, AFlatSourceIgnoresWhereItIs)
{
    GameObject::Create("camera")->AddComponent<AudioListener>();
    // 400 units away with a listener present, but no spatial settings: distance must not touch the
    // gain, and the pan is the one set by hand.
    AudioSource& source = MakeSource({400, 0, 0});
    source.SetPanStereo(-0.5f);
    source.SetClip(Clip(1.0f));
    source.Play();
    EXPECT_FLOAT_EQ(Voice(source).gain, 1.0f);
    EXPECT_FLOAT_EQ(Voice(source).pan, -0.5f);
}

TEST_F(AudioSourceTest, PlayClipAtPointPlacesAOneOffSoundWithoutAnObject)
{
    GameObject::Create("camera")->AddComponent<AudioListener>();
    // No source object exists, so the returned handle is the only way to ask about the sound. Its
    // volume multiplies the attenuation: 0.5 x 0.444 = 0.222.
    const auto voice = AudioSource::PlayClipAtPoint(Clip(0.25f), {-20, 0, 0}, 0.5f, {1.0f, 10.0f, 100.0f});
    const auto state = AudioMixer::Instance().State(voice);
    ASSERT_TRUE(state);
    EXPECT_FLOAT_EQ(state->pan, -1.0f);
    EXPECT_NEAR(state->gain, 0.5f * 0.4444444f, 1e-5f);
    Frames(16);
    EXPECT_FALSE(AudioMixer::Instance().IsPlaying(voice));
}

TEST_F(AudioSourceTest, AnInstantiatedCopyHasTheSettingsButNotTheSound)
{
    GameObject* original = GameObject::CreateTemplate("player template");
    original->AddConfigured<AudioSource>(
        [](AudioSource& s)
        {
            s.SetClip(Clip(1.0f));
            s.SetVolume(0.3f);
            s.SetLoop(true);
        });
    // The template has the clip, volume and loop flag set but was never played; the copy takes
    // over the settings and starts no voice of its own.
    GameObject* copy = GameObject::Instantiate(*original);
    const AudioSource* copied = copy->GetComponent<AudioSource>();
    ASSERT_NE(copied, nullptr);
    EXPECT_FLOAT_EQ(copied->Volume(), 0.3f);
    EXPECT_TRUE(copied->Loop());
    EXPECT_FALSE(copied->IsPlaying());
}

} // namespace
