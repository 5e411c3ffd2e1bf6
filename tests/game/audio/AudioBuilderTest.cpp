/*
 * Builds a scene's audio objects from its path and checks the music, the effect pool and the case
 * without content. The path selects a world, the world selects a playlist, and the built manager
 * starts a track from it on the first frame. Content sits in a singleton that has to be loaded
 * before Build is called.
 */
#include <gtest/gtest.h>

#include "content/AudioBuilder.h"
#include "content/AudioContent.h"
#include "content/ContentLibrary.h"
#include "engine/audio/AudioSource.h"
#include "game/audio/AudioClipPlayer.h"
#include "game/audio/AudioClipPlayerSpawner.h"
#include "game/audio/AudioFixture.h"
#include "game/audio/AudioManager.h"
#include "game/audio/AudioSettings.h"
#include "game/audio/MusicPlaylist.h"
#include "support/ScratchContentFile.h"

using namespace Varnel;
using Varnel::Content::AudioBuilder;
using Varnel::Content::AudioContent;

namespace
{

TEST(AudioBuilderWorldTest, TheScenePathChoosesTheWorld)
{
    struct Case
    {
        const char* path;
        const char* world;
    };
    // The world comes from the folder named "<world> Scenes". A path without such a folder, like
    // Scenes/Shop, falls back to the main menu's world.
    for (const Case& c :
         {Case{"Scenes/Main Menu", "Main Menu"}, Case{"Scenes/Aqua Scenes/Combat", "Aqua"},
          Case{"Scenes/Hive Scenes/Boss", "Hive"}, Case{"Scenes/Lava Scenes/Survival", "Lava"},
          Case{"Scenes/Sky Scenes/CoOp", "Sky"}, Case{"Scenes/Tutorial Scenes/Exploration", "Tutorial"},
          Case{"Scenes/Shop", "Main Menu"}})
    {
        EXPECT_EQ(AudioBuilder::WorldOf(c.path), c.world) << c.path;
    }
}

// A small audio content file keeps synthesis quick; the shipped file has its own test.
class AudioBuilderTest : public VarnelTest::AudioFixture
{
protected:
    void SetUp() override
    {
        AudioFixture::SetUp();
        ASSERT_TRUE(AudioContent::Instance().Load(owner, file.Path()));
    }
    void TearDown() override
    {
        // The content singleton outlives the test, so it is emptied here, while `owner` and the
        // scratch file still exist.
        AudioContent::Instance().Unload();
        AudioFixture::TearDown();
    }

    // Named for this process alone: ctest runs the cases of this fixture side by side.
    VarnelTest::ScratchContentFile file{R"({
        "players": {"musicVolumeMultiplier": 0.5, "effectsPoolSize": 3},
        "effects": [{"name": "MissileImpact", "sound": "missile-impact"}],
        "tracks": [{"id": "calm", "style": "aqua", "bars": 1}, {"id": "busy", "style": "hive", "bars": 1}],
        "playlists": {"Main Menu": ["calm"], "Hive": ["busy"]}
    })"};
    Content::ContentLibrary owner;
};

TEST_F(AudioBuilderTest, ASceneStartsItsWorldsMusicFadingInOnTheMusicChannel)
{
    const auto built = AudioBuilder::Build("Scenes/Hive Scenes/Combat");
    ASSERT_NE(built.manager, nullptr);
    EXPECT_EQ(Audio::AudioManager::Instance(), built.manager);
    Frame();
    Audio::AudioClipPlayer* music = built.musicPlayer;
    EXPECT_TRUE(music->IsPlaying());
    // The Hive playlist has a single track, so the choice is certain.
    EXPECT_EQ(music->Clip(), AudioContent::Instance().Playlist("Hive")->library[0]);
    EXPECT_EQ(music->channel, Audio::AudioChannel::Music);
    EXPECT_TRUE(music->Source()->Loop());
    // Twelve steps of a tenth of a second outlast the fade. The extra microsecond keeps rounding
    // from leaving a step just short of 0.1 s. The volume settles at 0.5 x 0.9 = 0.45, not at the
    // full 0.5.
    Frames(12, 0.1 + 1e-6);
    EXPECT_NEAR(music->Source()->Volume(), 0.5f * 0.9f, 1e-5f); // multiplier x the fade's last step
}

TEST_F(AudioBuilderTest, PositionedEffectsGoThroughThePool)
{
    const auto built = AudioBuilder::Build("Scenes/Main Menu");
    Frame();
    // Matches effectsPoolSize in the content above; one effect then takes one player out.
    EXPECT_EQ(built.spawner->instancePool.size(), 3u);
    built.manager->PlayClipAtPos(Audio::AudioClipName::MissileImpact, {0, 0, 100}, Audio::AudioChannel::Sfx);
    EXPECT_EQ(built.spawner->instancePool.size(), 2u);
    EXPECT_EQ(Engine::AudioMixer::Instance().PlayingCount(), 2u); // the music and the impact
}

TEST_F(AudioBuilderTest, WithoutLoadedContentNothingIsBuilt)
{
    // Build must cope with this by returning a null manager. TearDown unloads a second time
    // afterwards.
    AudioContent::Instance().Unload();
    EXPECT_EQ(AudioBuilder::Build("Scenes/Main Menu").manager, nullptr);
}

} // namespace
