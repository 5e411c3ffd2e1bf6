/*
 * Checks how private folders are created and how the game's content folder is found, using real
 * files in a temporary folder of each test's own. The folder tests read permission bits back from
 * the file system. The lookup tests pass in the requested folder, the environment value and the
 * program's path as arguments, so they depend neither on the real environment nor on where the
 * test program lies.
 */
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
        // Leftovers would spoil the tests: a folder that already exists keeps its mode, and a
        // content folder would be found.
        fs::remove_all(m_Folder);
        fs::create_directories(m_Folder);
    }
    void TearDown() override { fs::remove_all(m_Folder); }

    static unsigned Mode(const fs::path& path)
    {
        struct stat info
        {
        };
        // The mask 07777 keeps the permission bits together with the sticky, set-user and
        // set-group bits, so 01777 can be compared whole. A path that cannot be read gives 0.
        return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0u;
    }

    // A folder holding the game's content, as far as the lookup can tell.
    fs::path Content(const fs::path& folder) const
    {
        fs::create_directories(m_Folder / folder);
        // This file is what marks the folder as content; an empty object is enough.
        std::ofstream(m_Folder / folder / "achievements.json") << "{}";
        return m_Folder / folder;
    }

    fs::path m_Folder;
};

TEST_F(PathsTest, NewFoldersAndTheirNewParentsAreOwnerOnlyAndAnExistingFolderKeepsItsMode)
{
    const fs::path shared = m_Folder / "shared";
    fs::create_directory(shared);
    ::chmod(shared.c_str(), 01777); // as /tmp is
    // Two levels are missing here, so one call has to create both "varnel" and "data".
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
    // Here the file stands where a parent folder would be needed, so creating the folder fails one
    // level higher up.
    EXPECT_FALSE(Engine::Paths::EnsurePrivateFolder(file / "below"));
    // One line for each refusal.
    EXPECT_EQ(log.Lines().size(), 2u);
}

TEST_F(PathsTest, ContentIsLookedForInOrderAndTheFirstFoundWins)
{
    using Engine::Paths;
    // An installed copy inside a checkout, so every place the lookup knows holds content.
    const fs::path requested = Content("asked");
    const fs::path environment = Content("environment");
    const fs::path installed = Content("checkout/build/stage/share/varnel");
    const fs::path source = Content("checkout/content");
    // Only the content folders exist on disk; the three program paths are never created, since the
    // lookup works from the path alone. This one has share/varnel beside its bin and also lies
    // below the checkout, so it shows that an installed copy goes before the source tree.
    const fs::path installedBinary = m_Folder / "checkout/build/stage/bin/varnel";
    const fs::path buildBinary = m_Folder / "checkout/build/app/varnel";
    // Sits one level deeper below the build folder than buildBinary, and in a build folder of
    // another name, so the search upward cannot count on a fixed depth or on "build".
    const fs::path testBinary = m_Folder / "checkout/build-test/tests/alloc/varnel_alloc_tests";

    struct Case
    {
        const char* what;
        fs::path requested;
        const char* environment;
        fs::path executable;
        fs::path expected;
        const char* origin;
    };
    // A named string, because the cases keep the pointer from its c_str() for as long as the loop
    // runs.
    const std::string env = environment.string();
    for (const Case& c : {
             // Each case drops the source that won before it, so the next in order has to win: the
             // request, the environment, the installed copy, then the checkout.
             Case{"--content-dir first", requested, env.c_str(), installedBinary, requested, "--content-dir"},
             Case{
                 "then the environment", {}, env.c_str(), installedBinary, environment, "VARNEL_CONTENT_DIR"},
             Case{"an empty variable is no choice", {}, "", installedBinary, installed, "installed"},
             Case{"then share/varnel beside bin", {}, nullptr, installedBinary, installed, "installed"},
             Case{"then the checkout above a build", {}, nullptr, buildBinary, source, "source tree"},
             Case{"a test program deeper in a build", {}, nullptr, testBinary, source, "source tree"},
         })
    {
        const auto found = Paths::FindContentFolder(c.requested, c.environment, c.executable);
        ASSERT_TRUE(found) << c.what;
        EXPECT_EQ(found->folder, c.expected) << c.what;
        EXPECT_EQ(found->origin, c.origin) << c.what;
    }
}

TEST_F(PathsTest, AFolderAskedForIsNeverPassedOverAndNothingFoundIsSaid)
{
    using Engine::Paths;
    Content("checkout/content");
    const fs::path buildBinary = m_Folder / "checkout/build/app/varnel";

    // A wrong --content-dir is reported, not quietly replaced by the checkout's.
    const auto asked = Paths::FindContentFolder(m_Folder / "missing", nullptr, buildBinary);
    ASSERT_TRUE(asked);
    // The requested folder comes back although it does not exist and the checkout would have
    // served. Callers therefore have to test the result with IsContentFolder before using it.
    EXPECT_EQ(asked->folder, m_Folder / "missing");
    EXPECT_FALSE(Paths::IsContentFolder(asked->folder));

    // A copied binary far from any checkout or install finds nothing.
    EXPECT_FALSE(Paths::FindContentFolder({}, nullptr, m_Folder / "elsewhere/a/b/c/d/e/varnel"));
    // With no request, no variable and no program path there is nowhere to look, and the result is
    // empty.
    EXPECT_FALSE(Paths::FindContentFolder({}, nullptr, {}));
}

TEST_F(PathsTest, TheExecutableIsThisTestProgram)
{
    const fs::path executable = Engine::Paths::ExecutablePath();
    EXPECT_TRUE(executable.is_absolute());
    EXPECT_TRUE(fs::is_regular_file(executable));
    // Tied to the name of the test program; renaming that program means changing this line too.
    EXPECT_EQ(executable.filename(), "varnel_engine_tests");
}

} // namespace
