// The game takes its content from where it is told, and says so when that is not content,
// rather than running on whatever else it can find.
#include <cstdlib>

#include "AppFixture.h"

namespace VarnelTest
{
namespace
{

class ContentFolderTest : public AppFixture
{
protected:
    // The environment belongs to the whole process, so the variable is cleared here even when a
    // test stops early; otherwise later tests would inherit it.
    void TearDown() override
    {
        unsetenv("VARNEL_CONTENT_DIR");
        AppFixture::TearDown();
    }
};

TEST_F(ContentFolderTest, VersionIsPrintedBeforeAnythingRuns)
{
    const Outcome outcome = Run({"--version"});
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(outcome.out, std::string("varnel ") + VarnelApp::Version() + "\n");
    // The fixture creates only the folder above this one, so a data folder here would mean that
    // the run went further than printing.
    EXPECT_FALSE(std::filesystem::exists(Data())) << "nothing was started";
}

TEST_F(ContentFolderTest, AFolderGivenOnTheCommandLineOrTheEnvironmentIsTheOneUsed)
{
    // A copy at another path shows which folder was really taken. The space in its name also puts
    // such paths to the test.
    const std::filesystem::path copy = Folder() / "copied content";
    std::filesystem::copy(VARNEL_TEST_CONTENT_DIR, copy, std::filesystem::copy_options::recursive);
    const Outcome flagged = Run({"--headless", "--frames", "3", "--content-dir", copy.string()});
    EXPECT_EQ(flagged.exitCode, 0) << flagged.err;
    EXPECT_EQ(Engine::Paths::ContentFolder(), copy);

    setenv("VARNEL_CONTENT_DIR", copy.string().c_str(), 1);
    // Undoes the path left by the first run. Without this the last check could pass even if the
    // variable were ignored.
    Engine::Paths::SetContentFolder(VARNEL_TEST_CONTENT_DIR);
    const Outcome fromEnvironment = Run({"--headless", "--frames", "3"});
    EXPECT_EQ(fromEnvironment.exitCode, 0) << fromEnvironment.err;
    EXPECT_EQ(Engine::Paths::ContentFolder(), copy);
}

TEST_F(ContentFolderTest, AFolderWithoutTheContentStopsTheGameWithCodeOne)
{
    std::filesystem::create_directories(Folder() / "empty");
    // Each case gives an optional value for the environment variable, the arguments, and the text
    // the error must contain. An existing but empty folder, a missing one and a bad variable must
    // all fail, and the message must name where the path came from.
    const struct
    {
        const char* variable;
        std::vector<std::string> args;
        const char* says;
    } cases[] = {
        {nullptr, {"--headless", "--content-dir", (Folder() / "empty").string()}, "--content-dir"},
        {nullptr, {"--headless", "--content-dir", (Folder() / "missing").string()}, "--content-dir"},
        {"/nowhere/varnel", {"--headless"}, "VARNEL_CONTENT_DIR /nowhere/varnel"},
    };
    for (const auto& c : cases)
    {
        if (c.variable)
        {
            setenv("VARNEL_CONTENT_DIR", c.variable, 1);
        }
        const Outcome outcome = Run(c.args);
        EXPECT_EQ(outcome.exitCode, 1) << c.says;
        EXPECT_NE(outcome.err.find(c.says), std::string::npos) << outcome.err;
        EXPECT_NE(outcome.err.find("is not the game's content"), std::string::npos) << outcome.err;
        // Cleared after each case, so that a value set for one cannot decide the next.
        unsetenv("VARNEL_CONTENT_DIR");
    }
}

} // namespace
} // namespace VarnelTest
