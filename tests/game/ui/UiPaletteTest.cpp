/*
 * Loads the colour palette that the interface screens are built from, once from its default file
 * and then from a series of bad ones. The palette is one shared object read through
 * UiPalette::Get, so a load changes what later readers see. A refused file must log the field at
 * fault and leave the shared colours as they were.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/UiPalette.h"
#include "content/scenes/UiBuild.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "support/EngineFixture.h"
#include "support/ScratchContentFile.h"

namespace VarnelTest
{
namespace
{

using Varnel::Content::UiPalette;

class UiPaletteTest : public EngineFixture
{
};

TEST_F(UiPaletteTest, TheShippedPaletteLoadsAndTheScreensBuildWithIt)
{
    ASSERT_TRUE(UiPalette::Load(UiPalette::DefaultFile()));
    Engine::GameObject* canvas = Varnel::Content::Ui::Canvas("Canvas", 0);
    Engine::Button* button =
        Varnel::Content::Ui::MakeButton(*canvas, "Button", {0.5f, 0.5f}, {100, 50}, {0, 0}, "GO");
    EXPECT_EQ(button->GetGameObject().GetComponent<Engine::Image>()->color, UiPalette::Get().button);
    EXPECT_NE(UiPalette::Get().settings.backdrop, UiPalette::Get().cockpit.strip) << "each screen its own";
}

TEST_F(UiPaletteTest, ABadFileNamesTheFieldAndThePaletteKeepsItsColours)
{
    // The shared palette may not have been loaded yet when this test runs alone, so it is loaded
    // here before its colours are noted.
    ASSERT_TRUE(UiPalette::EnsureLoaded());
    // Taken by value: a reference would follow the palette and hide a change.
    const Engine::Color button = UiPalette::Get().button;
    const Engine::Color hull = UiPalette::Get().cockpit.hull;
    struct Case
    {
        std::string json;
        std::string field;
    };
    // The cases fail further and further into the file. The last two hold a valid button colour
    // before the fault, so a loader that stored values while reading would replace the button
    // colour and be caught. Components count from zero, so the 1.5 is button[2].
    const std::vector<Case> cases = {
        {"", "(file): not valid JSON"},
        {R"({"mainMenu": {}})", "button: missing"},
        {R"({"button": [0.1, 0.2]})", "button: not a colour [r, g, b(, a)]"},
        {R"({"button": [0.1, 0.2, 1.5]})", "button[2]: not a number in 0..1"},
        {R"({"button": [0.1, 0.2, 0.3]})", "mainMenu: missing"},
        {R"({"button": [0, 0, 0], "mainMenu": {"overlay": [0, 0, 0]}})", "mainMenu.signInOverlay: missing"},
    };
    Engine::Log::SetQuiet(true);
    for (const Case& c : cases)
    {
        const ScratchContentFile file(c.json);
        Engine::LogCapture log;
        EXPECT_FALSE(UiPalette::Load(file.Path())) << c.json;
        EXPECT_TRUE(log.Contains(file.Names(c.field))) << c.field;
        EXPECT_EQ(UiPalette::Get().button, button);
        EXPECT_EQ(UiPalette::Get().cockpit.hull, hull);
    }
}

} // namespace
} // namespace VarnelTest
