// `varnel --ui-script`: a malformed line stops the run before it starts (exit code 2), the
// first step that fails ends it (exit code 1), each named by its line.
#include <nlohmann/json.hpp>

#include "AppFixture.h"

namespace VarnelTest
{
namespace
{

class UiScriptTest : public AppFixture
{
protected:
    // The script's text in this test's folder, played headless at 1/60 s a frame.
    Outcome Play(const std::string& text, std::vector<std::string> flags = {})
    {
        Write(Script(), text);
        std::vector<std::string> args = {"--headless", "--fixed-step", "--player",
                                         "tester",     "--ui-script",  Script().string()};
        args.insert(args.end(), flags.begin(), flags.end());
        return Run(args);
    }
    std::filesystem::path Script() const { return Folder() / "steps.ui"; }
    // "FILE:LINE: " of the script.
    std::string At(int line) const { return Script().string() + ":" + std::to_string(line) + ": "; }
};

TEST_F(UiScriptTest, AMalformedLineExitsWithCodeTwoNamingItsLineBeforeAnythingRuns)
{
    const struct
    {
        const char* line;
        const char* says;
    } cases[] = {
        {"tap", "tap needs the label or name of a button"},
        {"expect   ", "expect needs the text to look for"},
        {"screenshot", "screenshot needs a file to write"},
        {"wait soon", "wait needs one number of seconds"},
        {"wait -1", "wait needs one number of seconds"},
        {"wait 1e9", "wait needs one number of seconds"},
        {"wait 1 2", "wait needs one number of seconds"},
        {"drag 10 20 30", "drag needs four numbers"},
        {"drag 10 20 30 nan", "drag needs four numbers"},
        {"key Hyperspace", "key needs one key name (Escape, Space, Return"},
        {"autopilot now", "autopilot takes nothing after it"},
        {"fly", "unknown step 'fly'"},
        {"TAP START", "unknown step 'TAP'"},
    };
    for (const auto& c : cases)
    {
        // Comments and blank lines count as lines; the good step before it does not run.
        const Outcome outcome =
            Play(std::string("# a comment\n\n  expect VARNEL\r\n") + c.line + "\ntap START\n");
        EXPECT_EQ(outcome.exitCode, 2) << c.line;
        EXPECT_NE(outcome.err.find(At(4) + c.says), std::string::npos) << c.line << ": " << outcome.err;
        EXPECT_FALSE(std::filesystem::exists(Data() / "varnel.log")) << c.line << ": nothing started";
    }
}

TEST_F(UiScriptTest, OnlyARegularFileIsAScript)
{
    const struct
    {
        std::string file;
        const char* says;
    } cases[] = {
        {(Folder() / "missing.ui").string(), "cannot read it"},
        {Folder().string(), "not a regular file"},
        {"/dev/zero", "not a regular file"},
    };
    for (const auto& c : cases)
    {
        const Outcome outcome = Run({"--headless", "--ui-script", c.file});
        EXPECT_EQ(outcome.exitCode, 2) << c.file;
        EXPECT_NE(outcome.err.find(c.file + ": " + c.says), std::string::npos) << outcome.err;
    }
}

TEST_F(UiScriptTest, TheFirstStepThatFailsEndsTheRunWithItsLineAndWhatWentWrong)
{
    const struct
    {
        const char* script;
        int line;
        const char* says;
    } cases[] = {
        {"expect VARNEL\ntap LAUNCH\ntap HANGAR\n", 2,
         "tap LAUNCH: no visible button with that label or name"},
        {"expect VARNEL\n\nexpect Atlantis\n", 3,
         "expect Atlantis: no visible text contains it after 12 s (shown: "},
        // The menu's texts under the loading screen, then gone with the menu: never readable.
        {"tap SHOP\nexpect HANGAR\n", 2, "expect HANGAR: no visible text contains it"},
        // The BUY buttons of the shop's booster rows: a tap must name one.
        {"tap SHOP\ntap BUY\n", 2,
         "tap BUY: 4 visible buttons match (Booster repair/Buy, Booster repair_plus/Buy, "
         "Booster airstrike/Buy, Booster support_jet/Buy)"},
        // The store's dialog covers the shop: its tabs are shown but cannot be tapped.
        {"tap SHOP\ntap COINS & GEMS\ntap Pack gems_small/Buy\ntap BOOSTERS\n", 4,
         "tap BOOSTERS: no visible button with that label or name that can be tapped (Tab Bar/BOOSTERS Tab "
         "disabled or covered)"},
        {"wait 1\nautopilot\n", 2, "autopilot: no mission on screen for the bot to fly"},
        {"expect VARNEL\nscreenshot menu.png\n", 2,
         "screenshot menu.png: a run without a window draws nothing"},
    };
    for (const auto& c : cases)
    {
        const Outcome outcome = Play(c.script);
        EXPECT_EQ(outcome.exitCode, 1) << c.script;
        EXPECT_NE(outcome.err.find(At(c.line) + c.says), std::string::npos) << c.script << outcome.err;
    }
}

TEST_F(UiScriptTest, WaitsRunOnTheGamesClockAndTheRunEndsWhenTheScriptDoes)
{
    // Two seconds are 120 frames at 1/60 s, wherever the wall clock is.
    const Outcome cut = Play("wait 2\n", {"--frames", "110"});
    EXPECT_EQ(cut.exitCode, 1);
    EXPECT_NE(cut.err.find(At(1) + "wait 2: --frames 110 ran out before this step was done"),
              std::string::npos)
        << cut.err;
    EXPECT_EQ(Play("wait 2\n", {"--frames", "130"}).exitCode, 0);

    // Taps, a drag along the master volume's slider and the back key, as a player's would come.
    // The slider's track runs from x 80 to 640 of the 720-pixel layout at y 306 to 362; its
    // handle keeps 22 pixels clear at each end, so x 220 is (220 - 102) / 516 of the way.
    const Outcome played = Play("tap Settings Button\nexpect SETTINGS\ndrag 360 334 -140 0\nkey escape\n"
                                "expect VARNEL\n");
    EXPECT_EQ(played.exitCode, 0) << played.err;
    const nlohmann::json preferences =
        nlohmann::json::parse(Read(Config() / "preferences.json"), nullptr, false);
    EXPECT_NEAR(preferences.value("Master volume", -1.0), (220.0 - 102.0) / 516.0, 0.005) << preferences;

    // A script starts on the scene given, and the coins it spent are there for the next start.
    const Outcome shop =
        Play("expect 250 COINS\ntap Booster repair/Buy\nexpect 275 COINS\n", {"--scene", "Scenes/Shop"});
    EXPECT_EQ(shop.exitCode, 0) << shop.err;
    const Outcome hangar = Play("expect 750\n", {"--scene", "Scenes/Hangar"});
    EXPECT_EQ(hangar.exitCode, 0) << hangar.err;
}

} // namespace
} // namespace VarnelTest
