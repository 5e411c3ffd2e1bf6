#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "content/AudioBuilder.h"
#include "content/AudioContent.h"
#include "content/ContentLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/audio/AudioClipPlayer.h"
#include "game/audio/AudioFixture.h"
#include "game/audio/AudioManager.h"
#include "game/audio/AudioSettings.h"
#include "game/audio/MusicPlaylist.h"
#include "support/ScratchContentFile.h"

using namespace Varnel;
using Varnel::Content::AudioContent;

namespace
{

// A music player and an audio manager over a playlist whose only track is still being composed.
class WaitingMusicTest : public VarnelTest::AudioFixture
{
protected:
    void SetUp() override
    {
        AudioFixture::SetUp();
        playlist.library.resize(1);
        Engine::GameObject* object = Engine::GameObject::Create("music");
        object->AddComponent<Engine::AudioSource>();
        music = &object->AddConfigured<Audio::AudioClipPlayer>(
            [&](Audio::AudioClipPlayer& p)
            {
                p.settings = &settings;
                p.channel = Audio::AudioChannel::Music;
                p.playOnAwake = false;
                p.looping = true;
            });
        manager = &object->AddConfigured<Audio::AudioManager>(
            [&](Audio::AudioManager& m)
            {
                m.settings = &settings;
                m.playlist = &playlist;
                m.musicPlayer1 = music;
            });
    }

    Audio::AudioSettings settings;
    Audio::MusicPlaylist playlist;
    Audio::AudioClipPlayer* music = nullptr;
    Audio::AudioManager* manager = nullptr;
};

TEST_F(WaitingMusicTest, ATrackStillBeingComposedFadesInWhenItArrivesAndOnlyThen)
{
    Frame();
    EXPECT_FALSE(music->IsPlaying());
    const auto track = Clip(3.0f, "track");
    playlist.SetTrack(0, track);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_EQ(music->Clip(), track);
    EXPECT_FLOAT_EQ(music->Source()->Volume(), 0.0f); // the fade has just begun
    Frames(3, 0.1 + 1e-6);
    const float faded = music->Source()->Volume();
    EXPECT_GT(faded, 0.0f);
    // The manager has stopped listening: a later track in the slot does not restart the music.
    playlist.SetTrack(0, Clip(3.0f, "other"));
    EXPECT_EQ(music->Clip(), track);
    EXPECT_FLOAT_EQ(music->Source()->Volume(), faded);
}

TEST_F(WaitingMusicTest, AManagerGoneBeforeItsTrackArrivesIsLeftAlone)
{
    Frame();
    Engine::GameObject::Destroy(&manager->GetGameObject());
    Frame();
    playlist.SetTrack(0, Clip(3.0f));
    EXPECT_EQ(playlist.OnTrackReady.Count(), 0u);
}

// The game's path with a window: the audio file's music composed on a thread of its own.
class BackgroundMusicTest : public VarnelTest::AudioFixture
{
protected:
    void SetUp() override { AudioFixture::SetUp(); }
    void TearDown() override
    {
        AudioContent::Instance().Unload();
        AudioFixture::TearDown();
    }

    bool Load(const std::filesystem::path& from)
    {
        return AudioContent::Instance().Load(owner, from, AudioContent::MusicComposition::InBackground);
    }

    // Frames of the game until `done`, or ten seconds of waiting.
    template <typename Done> static bool FramesUntil(Done done)
    {
        for (int i = 0; i < 2000 && !done(); ++i)
        {
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return done();
    }

    // The menu's track comes last in the file and is composed first all the same.
    VarnelTest::ScratchContentFile file{R"({
        "effects": [{"name": "MissileImpact", "sound": "missile-impact"}],
        "tracks": [{"id": "busy", "style": "hive", "bars": 1}, {"id": "calm", "style": "aqua", "bars": 1}],
        "playlists": {"Main Menu": ["calm"], "Hive": ["busy", "calm"]}
    })"};
    Content::ContentLibrary owner;
};

TEST_F(BackgroundMusicTest, TracksReachEveryPlaylistOnTheMainThreadMenuFirstAndTheMenuMusicStartsWithIt)
{
    ASSERT_TRUE(Load(file.Path()));
    Audio::MusicPlaylist* menu = AudioContent::Instance().Playlist("Main Menu");
    Audio::MusicPlaylist* hive = AudioContent::Instance().Playlist("Hive");
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::string> arrivals;
    bool offMainThread = false;
    for (Audio::MusicPlaylist* playlist : {menu, hive})
    {
        playlist->OnTrackReady.Add(
            [&, playlist](int slot)
            {
                offMainThread = offMainThread || std::this_thread::get_id() != mainThread;
                arrivals.push_back(playlist->Name() + " " + std::to_string(slot));
            });
    }
    const auto built = Content::AudioBuilder::Build("Scenes/Main Menu");
    Audio::AudioClipPlayer* music = built.musicPlayer;
    Frame();

    ASSERT_TRUE(FramesUntil([&] { return menu->library[0] && hive->library[0] && music->IsPlaying(); }));
    EXPECT_FALSE(offMainThread);
    ASSERT_EQ(arrivals.size(), 3u);
    EXPECT_EQ(arrivals.back(), "Hive Playlist 0"); // the track the main menu does not play
    // One composed track fills every slot that names it.
    EXPECT_EQ(hive->library[1], menu->library[0]);
    EXPECT_NE(hive->library[0], menu->library[0]);
    EXPECT_EQ(music->Clip(), menu->library[0]);
    EXPECT_GT(music->Clip()->Peak(), 0.3f);
}

TEST_F(BackgroundMusicTest, UnloadingWhileComposingDropsTheRestAndLaterFramesDeliverNothing)
{
    {
        const VarnelTest::ScratchContentFile slow(
            R"({"effects": [], "tracks": [{"id": "a", "style": "lava", "bars": 64},
            {"id": "b", "style": "sky", "bars": 64}, {"id": "c", "style": "menu", "bars": 64}],
            "playlists": {"Main Menu": ["a", "b", "c"]}})");
        ASSERT_TRUE(Load(slow.Path()));
    }
    AudioContent::Instance().Unload(); // waits for the track being composed, if any
    Frames(3);
    EXPECT_EQ(AudioContent::Instance().Playlist("Main Menu"), nullptr);
    // Loading again starts afresh, and FinishMusic has every track in place at once.
    ASSERT_TRUE(Load(file.Path()));
    AudioContent::Instance().FinishMusic();
    EXPECT_NE(AudioContent::Instance().Playlist("Hive")->library[0], nullptr);
    EXPECT_NE(AudioContent::Instance().Playlist("Hive")->library[1], nullptr);
}

} // namespace
