#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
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

    Preferences::Load();
    EXPECT_FLOAT_EQ(Preferences::GetFloat("Master volume", 1.0f), 0.25f);
    EXPECT_EQ(Preferences::GetInt("Performance", 2), 0);
    EXPECT_FALSE(std::filesystem::exists(Preferences::FilePath().string() + ".tmp"));
}

TEST_F(PreferencesTest, AnUnreadableFileLogsOnceReadsAsDefaultsAndIsKeptUntilTheNextSave)
{
    std::filesystem::create_directories(folder);
    {
        std::ofstream out(Preferences::FilePath());
        out << "{ not json";
    }
    LogCapture capture;
    Preferences::Load();
    EXPECT_EQ(capture.Lines().size(), 1u);
    EXPECT_FLOAT_EQ(Preferences::GetFloat("Sfx volume", 0.8f), 0.8f);
    EXPECT_TRUE(Preferences::Save()); // nothing changed: the file is left alone
    EXPECT_EQ(ReadFile(Preferences::FilePath()), "{ not json");

    Preferences::SetFloat("Sfx volume", 0.5f);
    ASSERT_TRUE(Preferences::Save());
    Preferences::Load();
    EXPECT_FLOAT_EQ(Preferences::GetFloat("Sfx volume", 0.8f), 0.5f);
}

TEST_F(PreferencesTest, AnIntStoredUnderAKeyIsNotReadAsAnotherType)
{
    Preferences::SetInt("Rate", 1);
    EXPECT_FLOAT_EQ(Preferences::GetFloat("Rate", 0.0f), 1.0f);
    EXPECT_EQ(Preferences::GetString("Rate", "none"), "none");
}

} // namespace
