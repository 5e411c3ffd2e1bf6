#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"

namespace
{

namespace fs = std::filesystem;

class PathsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Engine::Log::SetQuiet(true);
        m_Folder =
            fs::temp_directory_path() / ("varnel-paths-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_Folder);
        fs::create_directories(m_Folder);
    }
    void TearDown() override { fs::remove_all(m_Folder); }

    static unsigned Mode(const fs::path& path)
    {
        struct stat info
        {
        };
        return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0u;
    }

    fs::path m_Folder;
};

TEST_F(PathsTest, NewFoldersAndTheirNewParentsAreOwnerOnlyAndAnExistingFolderKeepsItsMode)
{
    const fs::path shared = m_Folder / "shared";
    fs::create_directory(shared);
    ::chmod(shared.c_str(), 01777); // as /tmp is
    const fs::path data = shared / "varnel" / "data";

    ASSERT_TRUE(Engine::Paths::EnsurePrivateFolder(data));
    EXPECT_EQ(Mode(shared), 01777u) << "a folder that was there belongs to whoever set it up";
    EXPECT_EQ(Mode(shared / "varnel"), 0700u);
    EXPECT_EQ(Mode(data), 0700u);

    ::chmod(data.c_str(), 0750);
    ASSERT_TRUE(Engine::Paths::EnsurePrivateFolder(data));
    EXPECT_EQ(Mode(data), 0750u) << "the player's own choice for an existing folder stays";
}

TEST_F(PathsTest, APathTakenByAFileIsRefusedWithALogLine)
{
    const fs::path file = m_Folder / "taken";
    std::ofstream(file) << "not a folder";
    Engine::LogCapture log;
    EXPECT_FALSE(Engine::Paths::EnsurePrivateFolder(file));
    EXPECT_FALSE(Engine::Paths::EnsurePrivateFolder(file / "below"));
    EXPECT_EQ(log.Lines().size(), 2u);
}

} // namespace
