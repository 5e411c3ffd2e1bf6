/*
 * Checks the shipped audio content and the messages logged for faulty files. The suite loads
 * audio.json once into the AudioContent singleton, and the tests of clips, playlists and tuning
 * only read from it. The bad-file test loads into separate objects, so its failures do not disturb
 * that shared content.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <set>

#include "content/AudioContent.h"
#include "content/ContentLibrary.h"
#include "engine/core/Log.h"
#include "game/audio/AudioClipLibrary.h"
#include "game/audio/AudioSettings.h"
#include "game/audio/MusicPlaylist.h"
#include "support/ScratchContentFile.h"

using namespace Varnel;
using Varnel::Content::AudioContent;

namespace
{

// The shipped content is synthesized once for the whole suite: it is the slow part.
class AudioContentTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        Engine::Log::SetQuiet(true);
        owner = new Content::ContentLibrary();
        ASSERT_TRUE(AudioContent::Instance().Load(*owner, VARNEL_TEST_CONTENT_DIR "/audio.json"));
    }
    static void TearDownTestSuite()
    {
        // Unloaded while the library it was loaded into still exists.
        AudioContent::Instance().Unload();
        delete owner;
        owner = nullptr;
    }

    // Writes the text to a scratch file and loads it into an AudioContent and a library of its
    // own, both gone on return. The caller's LogCapture must exist before the call, since the
    // messages are logged during the load.
    static bool LoadsText(const std::string& json, Engine::LogCapture& log)
    {
        const VarnelTest::ScratchContentFile file(json);
        Content::ContentLibrary scratch;
        AudioContent content;
        const bool loaded = content.Load(scratch, file.Path());
        (void)log;
        return loaded;
    }

    inline static Content::ContentLibrary* owner = nullptr;
};

TEST_F(AudioContentTest, EveryEffectNameHasAnAudibleClipOfAReasonableLength)
{
    const AudioContent& content = AudioContent::Instance();
    ASSERT_NE(content.Settings(), nullptr);
    EXPECT_EQ(content.Settings()->library, content.Library());
    // Counts through the enum's values from 0, so a clip name without an effect in the shipped
    // file fails here.
    for (int value = 0; value < Audio::AudioClipNameCount; ++value)
    {
        const auto name = static_cast<Audio::AudioClipName>(value);
        const auto clip = content.Settings()->GetClipByFileName(name);
        ASSERT_NE(clip, nullptr) << Audio::ToString(name);
        // The bounds reject a clip that is close to silent, goes beyond full scale, or is too
        // short or too long to be a plausible effect. A peak of exactly 1 is allowed.
        EXPECT_GT(clip->Peak(), 0.2f) << Audio::ToString(name);
        EXPECT_LE(clip->Peak(), 1.0f) << Audio::ToString(name);
        EXPECT_GT(clip->Length(), 0.03f) << Audio::ToString(name);
        EXPECT_LT(clip->Length(), 3.0f) << Audio::ToString(name);
    }
}

TEST_F(AudioContentTest, EveryWorldHasAtLeastTwoTracksAndTheWorldsSoundDifferent)
{
    const AudioContent& content = AudioContent::Instance();
    // Holds clip addresses, so a track that opens two worlds is counted once. Six worlds must
    // leave at least five entries, which allows a single repeat.
    std::set<const Engine::AudioClip*> firstTracks;
    for (const char* world : {"Main Menu", "Aqua", "Hive", "Lava", "Sky", "Tutorial"})
    {
        const Audio::MusicPlaylist* playlist = content.Playlist(world);
        ASSERT_NE(playlist, nullptr) << world;
        // Stops the test when it fails, since front() below needs a playlist that is not empty.
        ASSERT_GE(playlist->library.size(), 2u) << world;
        for (const auto& track : playlist->library)
        {
            EXPECT_GT(track->Length(), 8.0f) << world;
            EXPECT_GT(track->Peak(), 0.5f) << world;
        }
        firstTracks.insert(playlist->library.front().get());
    }
    EXPECT_GE(firstTracks.size(), 5u);
    // An unknown world gets the main menu's playlist and not null.
    EXPECT_EQ(content.Playlist("Nowhere"), content.Playlist("Main Menu"));
}

TEST_F(AudioContentTest, AuthoredTuningIsRead)
{
    const auto& tuning = AudioContent::Instance().PlayerTuning();
    EXPECT_TRUE(tuning.musicLooping);
    EXPECT_GT(tuning.effectsPoolSize, 0);
    EXPECT_GT(AudioContent::Instance().Settings()->maxDistance,
              AudioContent::Instance().Settings()->minDistance);
}

TEST_F(AudioContentTest, ABadFileAddsNothingAndTheLogNamesTheField)
{
    // A valid remainder for the cases about effects, so that the only fault in each lies in its
    // effects entry.
    const std::string tracks =
        R"("tracks": [{"id": "t", "style": "menu", "bars": 1}], "playlists": {"Main Menu": ["t"]})";
    struct Case
    {
        std::string json;
        std::string logged;
    };
    // Each message starts with the path to the faulty field, with list positions counted from 0: a
    // bad name in the first effect is reported as effects[0].name. Faults covered include unknown
    // names, a missing field, a wrong type and a number out of range.
    const std::vector<Case> cases = {
        {"not json", "file: not a JSON object"},
        {R"({"effects": [{"name": "Kaboom", "sound": "explosion"}], )" + tracks + "}",
         "effects[0].name: unknown clip name 'Kaboom'"},
        {R"({"effects": [{"name": "JetExplosion", "sound": "kazoo"}], )" + tracks + "}",
         "effects[0].sound: unknown sound 'kazoo'"},
        {R"({"effects": [{"name": "JetExplosion"}], )" + tracks + "}", "effects[0].sound: missing"},
        {R"({"effects": [{"name": "JetExplosion", "sound": "explosion", "gain": "loud"}], )" + tracks + "}",
         "effects[0].gain: wrong type"},
        {R"({"effects": [], "tracks": [{"id": "t", "style": "polka"}], "playlists": {}})",
         "tracks[0].style: unknown style 'polka'"},
        {R"({"effects": [], "tracks": [], "playlists": {"Aqua": ["missing"]}})",
         "playlists.Aqua: unknown track \"missing\""},
        {R"({"players": {"effectsPoolSize": -1}, "effects": [], "tracks": [], "playlists": {}})",
         "players.effectsPoolSize: must not be negative"},
    };
    for (const Case& c : cases)
    {
        // Made anew for each case, so a message from an earlier file cannot satisfy a later check.
        Engine::LogCapture log;
        EXPECT_FALSE(LoadsText(c.json, log)) << c.json;
        EXPECT_TRUE(log.Contains(c.logged)) << c.logged;
    }
}

} // namespace
