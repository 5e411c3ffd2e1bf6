/*
 * Checks that preferences survive a save and a load, and that bad files and values do no harm.
 * Preferences is used through static calls, so SetUp points it at an empty folder and loads again
 * before each test. Most tests then write a file, by Save or by hand, load it and read the values
 * with a default that differs from what was stored.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Preferences.h"

using namespace Engine;

namespace
{

class PreferencesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Log::SetQuiet(true);
        folder = std::filesystem::temp_directory_path() /
                 ("varnel-prefs-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        // Must come before Load, which reads from the folder set here; in the other order it would
        // read the folder set earlier.
        Paths::SetConfigFolder(folder);
        Preferences::Load();
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    static std::string ReadFile(const std::filesystem::path& path)
    {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::filesystem::path folder;
};

TEST_F(PreferencesTest, MissingKeysReadAsTheirDefaultAndSavedValuesComeBack)
{
    EXPECT_FLOAT_EQ(Preferences::GetFloat("Master volume", 1.0f), 1.0f);
    EXPECT_EQ(Preferences::GetInt("Performance", 2), 2);
    Preferences::SetFloat("Master volume", 0.25f);
    Preferences::SetInt("Performance", 0);
    ASSERT_TRUE(Preferences::Save());

    // Loading again makes the values come from the file rather than from memory.
    Preferences::Load();
    EXPECT_FLOAT_EQ(Preferences::GetFloat("Master volume", 1.0f), 0.25f);
    // A stored 0 is a value, not a missing key, so the default of 2 must not replace it.
    EXPECT_EQ(Preferences::GetInt("Performance", 2), 0);
    // No temporary file may stay behind beside the real one after a successful save.
    EXPECT_FALSE(std::filesystem::exists(Preferences::FilePath().string() + ".tmp"));
}

TEST_F(PreferencesTest, AnUnreadableFileLogsOnceReadsAsDefaultsAndIsKeptUntilTheNextSave)
{
    // SetUp leaves the folder missing, and opening a stream does not create folders.
    std::filesystem::create_directories(folder);
    {
        // The inner block closes the stream, so the text is on disk before Load reads it.
        std::ofstream out(Preferences::FilePath());
        out << "{ not json";
    }
    LogCapture capture;
    Preferences::Load();
    EXPECT_EQ(capture.Lines().size(), 1u);
    EXPECT_FLOAT_EQ(Preferences::GetFloat("Sfx volume", 0.8f), 0.8f);
    EXPECT_TRUE(Preferences::Save()); // nothing changed: the file is left alone
    EXPECT_EQ(ReadFile(Preferences::FilePath()), "{ not json");

    // A changed value is what makes the next Save write; the Save above had nothing to store and
    // kept the broken text.
    Preferences::SetFloat("Sfx volume", 0.5f);
    ASSERT_TRUE(Preferences::Save());
    Preferences::Load();
    EXPECT_FLOAT_EQ(Preferences::GetFloat("Sfx volume", 0.8f), 0.5f);
}

TEST_F(PreferencesTest, AnIntStoredUnderAKeyIsNotReadAsAnotherType)
{
    Preferences::SetInt("Rate", 1);
    // A whole number may be read as a float, 1 becoming 1.0, but it is not turned into text:
    // GetString gives its default.
    EXPECT_FLOAT_EQ(Preferences::GetFloat("Rate", 0.0f), 1.0f);
    EXPECT_EQ(Preferences::GetString("Rate", "none"), "none");
}

TEST_F(PreferencesTest, AnUnreadableFileIsCopiedAsideBeforeTheNextSaveReplacesIt)
{
    std::filesystem::create_directories(folder);
    {
        std::ofstream out(Preferences::FilePath());
        // Breaks off after the comma, so the text is not valid JSON even though one complete value
        // can be seen in it.
        out << "{ \"Master volume\": 0.4, ";
    }
    Preferences::Load();
    Preferences::SetFloat("Master volume", 0.5f);
    ASSERT_TRUE(Preferences::Save());
    EXPECT_EQ(ReadFile(Preferences::FilePath().string() + ".unreadable"), "{ \"Master volume\": 0.4, ")
        << "what the player had stays readable beside the new file";
}

TEST_F(PreferencesTest, NumbersATypeCannotHoldAreNeverCutOrMadeInfinite)
{
    std::filesystem::create_directories(folder);
    {
        std::ofstream out(Preferences::FilePath());
        // Both large floats fit a double but not a float, whose limit is about 3.4e38. 4294967297
        // is 2^32 + 1, so cutting it to 32 bits would leave 1, and its negative would leave -1.
        out << R"({"Control_Sensitivity": 1e308, "Sfx volume": -1e39, "Music volume": 0.25,
                   "Performance": 4294967297, "Rate": -4294967297, "Allow Notifications": 1})";
    }
    LogCapture capture;
    Preferences::Load();
    EXPECT_FLOAT_EQ(Preferences::GetFloat("Control_Sensitivity", 1.0f), 1.0f) << "no float holds it: absent";
    EXPECT_FLOAT_EQ(Preferences::GetFloat("Sfx volume", 1.0f), 1.0f);
    EXPECT_FLOAT_EQ(Preferences::GetFloat("Music volume", 1.0f), 0.25f);
    // Whole numbers out of range are held at the nearest int limit, while floats out of range read
    // as their default.
    EXPECT_EQ(Preferences::GetInt("Performance", 1), std::numeric_limits<int>::max())
        << "not its low bits, 1";
    EXPECT_EQ(Preferences::GetInt("Rate", 0), std::numeric_limits<int>::min());
    EXPECT_EQ(Preferences::GetInt("Allow Notifications", 0), 1);
    // Two floats and two ints are out of range; "Music volume" and "Allow Notifications" fit and
    // log nothing.
    EXPECT_EQ(capture.Lines().size(), 4u) << "one line per value not taken as written";
}

} // namespace
