// Options that name content are checked against it: a value that names nothing is a bad
// value (exit code 2, the problem and the usage), never a run of something else.
#include "app/varnel/SceneOptions.h"
#include "AppFixture.h"
#include "content/scenes/SceneRegistry.h"
#include "game/levels/LevelLibrary.h"
#include "game/levels/LevelScene.h"

namespace VarnelTest
{
namespace
{

// Checks the scene, world and level options against the content that is really there. One test
// goes through the command line and expects exit code 2 with no flight; the other calls
// CheckSceneOptions directly to find the exact edge of the range. The second has to load the
// content and register the scenes before it asks the catalogue for its library.
class SceneOptionsTest : public AppFixture
{
};

TEST_F(SceneOptionsTest, ValuesPastTheContentExitWithCodeTwoBeforeAnythingRuns)
{
    const struct
    {
        std::vector<std::string> args;
        // A part of the message is enough, so the cases need not repeat how many worlds or levels
        // exist.
        const char* says;
    } cases[] = {
        {{"--headless", "--scene", "Scenes/Atlantis"}, "--scene \"Scenes/Atlantis\": no scene has this path"},
        {{"--headless", "--autopilot", "--scene", "Scenes/Atlantis"}, "no scene has this path"},
        {{"--headless", "--autopilot", "--scene-index", "99"}, "--scene-index 99: the catalogue has"},
        {{"--headless", "--autopilot", "--level", "99"}, "--level 99: world 0"},
    };
    for (const auto& c : cases)
    {
        const Outcome outcome = Run(c.args);
        EXPECT_EQ(outcome.exitCode, 2) << c.says;
        EXPECT_NE(outcome.err.find(c.says), std::string::npos) << outcome.err;
        EXPECT_NE(outcome.err.find("--scene-index"), std::string::npos) << "the usage follows the problem";
        EXPECT_EQ(outcome.out.find("{\"scene\""), std::string::npos) << "no result line: nothing was flown";
    }
}

TEST_F(SceneOptionsTest, TheLastLevelOfTheLastWorldIsInRangeAndOneMoreIsNot)
{
    ASSERT_TRUE(Varnel::Content::ContentLibrary::Instance().Load());
    Varnel::Content::RegisterScenes();
    const Varnel::LevelLibrary* library = Varnel::Content::LevelCatalogue::Instance().Library();
    ASSERT_NE(library, nullptr);
    // Worlds and levels count from zero, so the last of ten would be 9. Taking both from the
    // library keeps the test right when content is added.
    const int lastWorld = library->Count() - 1;
    const int lastLevel = library->GetScene(lastWorld)->LevelCount() - 1;

    VarnelApp::Options options;
    EXPECT_EQ(CheckSceneOptions(options), std::nullopt) << "the defaults";
    options.sceneIndex = lastWorld;
    options.level = lastLevel;
    EXPECT_EQ(CheckSceneOptions(options), std::nullopt);
    options.level = lastLevel + 1;
    EXPECT_NE(CheckSceneOptions(options), std::nullopt);
    // The level goes back to 0 so that the world's index is the only bad value left.
    options.level = 0;
    options.sceneIndex = lastWorld + 1;
    EXPECT_NE(CheckSceneOptions(options), std::nullopt);
}

} // namespace
} // namespace VarnelTest
