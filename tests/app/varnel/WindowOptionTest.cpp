// --window gives the first window's size; headless it is a pretend window laid out as the
// real one would be, and it is not kept for the next run.
#include "AppFixture.h"
#include "app/varnel/Options.h"
#include "engine/core/Screen.h"

namespace VarnelTest
{
namespace
{

class WindowOptionTest : public AppFixture
{
};

TEST(WindowSizeOfTest, WidthXHeightInRangeAndNothingElse)
{
    using Size = std::optional<std::pair<int, int>>;
    const struct
    {
        const char* text;
        Size size;
    } cases[] = {
        {"720x1280", std::pair{720, 1280}},
        {"1920x1080", std::pair{1920, 1080}},
        {"16x16", std::pair{16, 16}},
        {"720X1280", std::nullopt},
        {"720x", std::nullopt},
        {"x1280", std::nullopt},
        {"720x1280x2", std::nullopt},
        {"720 x 1280", std::nullopt},
        {"0x1280", std::nullopt},
        {"-720x1280", std::nullopt},
        {"720x99999", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(VarnelApp::WindowSizeOf(c.text), c.size) << '"' << c.text << '"';
    }
}

TEST_F(WindowOptionTest, AHeadlessLandscapeWindowLetterboxesAndIsNotKept)
{
    const Outcome outcome = Run({"--headless", "--frames", "3", "--window", "1280x720"});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
    EXPECT_EQ(Engine::Screen::Layout().Picture(), (Engine::PixelRect{437, 0, 405, 720}));
    EXPECT_EQ(Read(Config() / "preferences.json").find("Window"), std::string::npos);
}

TEST_F(WindowOptionTest, ABadSizeExitsWithCodeTwo)
{
    const Outcome outcome = Run({"--headless", "--frames", "3", "--window", "big"});
    EXPECT_EQ(outcome.exitCode, 2);
    EXPECT_NE(outcome.err.find("WIDTHxHEIGHT"), std::string::npos) << outcome.err;
}

} // namespace
} // namespace VarnelTest
