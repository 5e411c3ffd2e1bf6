/*
 * Checks how log files are rotated between starts of the game. Each start writes to varnel.log,
 * after the earlier logs have moved one number up, and only a limited number of old ones is kept.
 * Run stands for one whole start, and Read fetches a file's text for comparison.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace
{

namespace fs = std::filesystem;

class LogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Engine::Log::SetQuiet(true);
        // The process id and the test's name keep runs side by side out of each other's folders.
        m_Folder =
            fs::temp_directory_path() / ("varnel-log-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_Folder);
    }
    void TearDown() override
    {
        Engine::Log::CloseFile();
        fs::remove_all(m_Folder);
    }

    // One start of the game: the log is opened and one line written.
    void Run(const std::string& line)
    {
        Engine::Log::OpenFile(m_Folder.string());
        Engine::Log::Warning(line);
        Engine::Log::CloseFile();
    }
    std::string Read(const std::string& name) const
    {
        // A missing file reads as empty text, so a search for an expected line then fails the
        // test.
        std::ifstream in(m_Folder / name);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path m_Folder;
};

TEST_F(LogTest, EachStartKeepsThePreviousLogsOneStepUp)
{
    Run("first run");
    Run("second run");
    Run("third run");
    EXPECT_NE(Read("varnel.log").find("third run"), std::string::npos);
    EXPECT_NE(Read("varnel.1.log").find("second run"), std::string::npos);
    EXPECT_NE(Read("varnel.2.log").find("first run"), std::string::npos);
    EXPECT_EQ(Read("varnel.log").find("second run"), std::string::npos) << "each run has a log of its own";
}

TEST_F(LogTest, OnlyTheLastFewRunsAreKept)
{
    // With KeptFiles + 3 runs, varnel.log and the KeptFiles numbered logs hold the newest
    // KeptFiles + 1, so the two oldest must have been dropped.
    for (std::size_t run = 0; run < Engine::Log::KeptFiles + 3; ++run)
    {
        Run("run " + std::to_string(run));
    }
    EXPECT_TRUE(fs::exists(m_Folder / ("varnel." + std::to_string(Engine::Log::KeptFiles) + ".log")));
    EXPECT_FALSE(fs::exists(m_Folder / ("varnel." + std::to_string(Engine::Log::KeptFiles + 1) + ".log")));
}

TEST_F(LogTest, OpeningAgainWritesToOneFileOnly)
{
    Engine::Log::OpenFile(m_Folder.string());
    // Opened twice with no close between, as a second start-up call would do; the line must not be
    // written twice.
    Engine::Log::OpenFile(m_Folder.string());
    Engine::Log::Warning("once");
    Engine::Log::CloseFile();
    const std::string text = Read("varnel.log");
    // The first and last occurrence share one position when the line is there a single time.
    EXPECT_EQ(text.find("once"), text.rfind("once")) << text;
}

} // namespace
