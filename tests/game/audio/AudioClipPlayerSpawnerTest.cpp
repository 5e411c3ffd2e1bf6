/*
 * Plays effects through a pool of two players and checks when a player is taken, refused and given
 * back. The audio manager looks a clip up by name and has the spawner move a player from
 * instancePool to activePool; after the clip the player goes back to the end of instancePool. The
 * tests tell these stages apart by the two pool sizes and by the number of sounds in the mixer.
 * The last test leaves the pool aside and covers how a manager starts its music.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/audio/AudioClipLibrary.h"
#include "game/audio/AudioClipPlayerSpawner.h"
#include "game/audio/AudioFixture.h"
#include "game/audio/AudioManager.h"
#include "game/audio/AudioSettings.h"
#include "game/audio/MusicPlaylist.h"

using namespace Varnel::Audio;
using Engine::GameObject;

namespace
{

// A scene with an audio manager whose pool holds two effect players.
class AudioClipPlayerSpawnerTest : public VarnelTest::AudioFixture
{
protected:
    void SetUp() override
    {
        AudioFixture::SetUp();
        // The lengths matter: 33 frames are 0.55 s, which outlasts the impact (0.5 s) but not the
        // explosion (1.0 s).
        library.library = {{"impact", AudioClipName::MissileImpact, Clip(0.5f)},
                           {"explosion", AudioClipName::JetExplosion, Clip(1.0f)}};
        settings.library = &library;

        GameObject* effect = GameObject::Create("effect");
        // The template stays switched off; a player taken from the pool is switched on, as the
        // first test checks.
        effect->SetActive(false);
        effect->AddComponent<Engine::AudioSource>();
        AudioClipPlayer& effectPlayer = effect->AddConfigured<AudioClipPlayer>(
            [&](AudioClipPlayer& p)
            {
                p.settings = &settings;
                // Otherwise a player could sound without being asked and upset the counts of
                // playing sounds.
                p.playOnAwake = false;
            });
        spawner = &GameObject::Create("pool")->AddConfigured<AudioClipPlayerSpawner>(
            [&](AudioClipPlayerSpawner& s)
            {
                s.templates = {&effectPlayer};
                s.poolSize = 2;
            });
        // Made last, because it points at the spawner and the settings prepared above.
        manager = &GameObject::Create("audio")->AddConfigured<AudioManager>(
            [&](AudioManager& m)
            {
                m.m_Spawner = spawner;
                m.settings = &settings;
            });
    }

    // Counts every sound in the mixer. The fixture's own manager has no playlist, so only effects
    // add to it.
    std::size_t Playing() const { return Engine::AudioMixer::Instance().PlayingCount(); }

    AudioClipLibrary library;
    AudioSettings settings;
    AudioClipPlayerSpawner* spawner = nullptr;
    AudioManager* manager = nullptr;
};

TEST_F(AudioClipPlayerSpawnerTest, AnEffectTakesAFreePlayerToItsPositionAndGivesItBackAfterTheClip)
{
    ASSERT_EQ(AudioManager::Instance(), manager);
    manager->PlayClipAtPos(AudioClipName::MissileImpact, {5, 2, 300}, AudioChannel::Sfx);
    ASSERT_EQ(spawner->activePool.size(), 1u);
    // Kept as a pointer because activePool is empty by the time the player is checked again.
    AudioClipPlayer* player = spawner->activePool.front().Get();
    EXPECT_TRUE(player->GetGameObject().ActiveSelf());
    EXPECT_EQ(player->GetTransform().Position(), glm::vec3(5, 2, 300));
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_EQ(spawner->instancePool.size(), 1u);

    Frames(33); // 0.55 s of real time, more than the clip
    EXPECT_FALSE(player->GetGameObject().ActiveSelf());
    EXPECT_TRUE(spawner->activePool.empty());
    EXPECT_EQ(spawner->instancePool.size(), 2u);
    EXPECT_EQ(spawner->instancePool.back(), player); // longest-waiting first
}

TEST_F(AudioClipPlayerSpawnerTest, WithEveryPlayerBusyAnEffectIsDroppedAndTheNextOneAfterAClipEndsPlays)
{
    manager->PlayClipAtPos(AudioClipName::MissileImpact, {}, AudioChannel::Sfx);
    manager->PlayClipAtPos(AudioClipName::JetExplosion, {}, AudioChannel::Sfx);
    // Both players are busy, so this one is lost rather than queued. A queued explosion would
    // start when the impact ends and make the later count 2 instead of 1.
    manager->PlayClipAtPos(AudioClipName::JetExplosion, {}, AudioChannel::Sfx);
    EXPECT_EQ(Playing(), 2u);
    EXPECT_TRUE(spawner->instancePool.empty());

    Frames(33); // the impact's player is back
    EXPECT_EQ(Playing(), 1u);
    manager->PlayClipAtPos(AudioClipName::JetExplosion, {}, AudioChannel::Sfx);
    EXPECT_EQ(Playing(), 2u);
}

TEST_F(AudioClipPlayerSpawnerTest, PlayersComeBackWhileTheGameIsPaused)
{
    // Stops game time, so the player can return only if the clip's end is measured in real time.
    Engine::Time::SetTimeScale(0.0f);
    manager->PlayClipAtPos(AudioClipName::MissileImpact, {}, AudioChannel::Sfx);
    Frames(33);
    EXPECT_EQ(spawner->instancePool.size(), 2u);
}

TEST_F(AudioClipPlayerSpawnerTest, AnUnknownEffectPlaysNothingAndItsPlayerReturnsNextFrame)
{
    // Notification is not in the library. A player is used up all the same, and unless it came
    // back the pool would shrink with each unknown name.
    manager->PlayClipAtPos(AudioClipName::Notification, {}, AudioChannel::Sfx);
    EXPECT_EQ(Playing(), 0u);
    Frame();
    EXPECT_EQ(spawner->instancePool.size(), 2u);
}

TEST_F(AudioClipPlayerSpawnerTest, OnStartTheMusicPlayerFadesInARandomTrackAndAnEmptyPlaylistGivesNoMusic)
{
    // Builds a looping music player and, on the same object, a manager that points at it. The
    // player has to come first so that the manager can be given its address.
    auto makeMusic = [&](MusicPlaylist* playlist)
    {
        GameObject* object = GameObject::Create("music");
        object->AddComponent<Engine::AudioSource>();
        AudioClipPlayer& music = object->AddConfigured<AudioClipPlayer>(
            [&](AudioClipPlayer& p)
            {
                p.settings = &settings;
                p.channel = AudioChannel::Music;
                p.playOnAwake = false;
                p.looping = true;
            });
        object->AddConfigured<AudioManager>(
            [&](AudioManager& m)
            {
                m.settings = &settings;
                m.playlist = playlist;
                m.musicPlayer1 = &music;
            });
        return &music;
    };
    MusicPlaylist tracks;
    tracks.library = {Clip(3.0f, "a"), Clip(3.0f, "b")};
    MusicPlaylist empty;
    AudioClipPlayer* playing = makeMusic(&tracks);
    AudioClipPlayer* silent = makeMusic(&empty);
    // The managers start their music in this frame, not when they are created.
    Frame();

    EXPECT_TRUE(playing->IsPlaying());
    // The track is picked at random, so either one is right.
    EXPECT_TRUE(playing->Clip() == tracks.library[0] || playing->Clip() == tracks.library[1]);
    EXPECT_FLOAT_EQ(playing->Source()->Volume(), 0.0f); // the fade has just begun
    EXPECT_TRUE(playing->Source()->Loop());
    EXPECT_FALSE(silent->IsPlaying());
}

} // namespace
