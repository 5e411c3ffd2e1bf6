// The focus ring as a keyboard player sees it: drawn around the focused control, gone for
// a pointer player.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "sdl/PngPicture.h"
#include "sdl/mission/RenderedMissionFixture.h"

namespace VarnelTest
{
namespace
{

class FocusRingScreenshotTest : public RenderedMissionFixture
{
protected:
    void SetUp() override
    {
        Engine::Screen::Reset();
        Engine::Screen::SetResolution(720, 1280, false);
        // Calls ScenarioFixture directly, since RenderedMissionFixture's SetUp would set 360 by
        // 640 and open a backend of its own. Its TearDown is still inherited and releases
        // m_Backend.
        ScenarioFixture::SetUp();
        m_Backend = std::make_unique<Engine::SdlBackend>();
        ASSERT_TRUE(m_Backend->Open()) << "needs SDL_VIDEODRIVER=offscreen and Mesa";
    }
    static void Step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i)
        {
            // Input is advanced before the frame, so the frame runs with the key state just set.
            Engine::Input::Update(1.0f / 60.0f);
            Frame();
        }
    }
    // Gives the press and the release a step each; without the first, no frame would run with the
    // key held. On return the key is up again and a capture can follow at once.
    static void Press(Engine::Key key)
    {
        Engine::Input::KeyDown(key);
        Step();
        Engine::Input::KeyUp(key);
        Step();
    }
    // Ring-coloured pixels in a band `reach` pixels either side of the rectangle's edges.
    static int RingPixels(const PngPicture& shot, const Engine::Rect& area, int reach)
    {
        // A warm yellow: the blue limit keeps white out, the upper green limit pure yellow.
        const auto ring = [](Rgb c) { return c.r > 220 && c.g > 170 && c.g < 240 && c.b < 120; };
        const int x0 = static_cast<int>(area.x) - reach;
        const int y0 = static_cast<int>(area.y) - reach;
        const int x1 = static_cast<int>(area.XMax()) + reach;
        const int y1 = static_cast<int>(area.YMax()) + reach;
        // Counts two strips, along the top and the bottom edge, corners included; the left and
        // right sides between them are not counted. For an area from y 100 to 200 and a reach of
        // 14, the strips run from 86 to 114 and from 186 to 214. An area lower than twice the
        // reach would have its middle counted twice.
        return shot.Count(x0, y0, x1, y0 + 2 * reach, ring) + shot.Count(x0, y1 - 2 * reach, x1, y1, ring);
    }
};

TEST_F(FocusRingScreenshotTest, TheRingShowsAroundTheFocusedButtonOnlyOnceAKeyIsPressed)
{
    Step(30);
    // Read once and used for all three pictures, so the counts compare the same part of the
    // screen.
    const Engine::Rect start =
        Engine::GameObject::Find("Start Button")->GetComponent<Engine::RectTransform>()->ScreenRect();
    const PngPicture before(Capture("focus-none"));
    ASSERT_TRUE(before.Loaded());
    EXPECT_LT(RingPixels(before, start, 14), 20) << "no ring before a key";

    Press(Engine::Key::Tab);
    ASSERT_EQ(Engine::FocusNavigator::Instance().Focused()->GetGameObject().Name(), "Start Button");
    const PngPicture focused(Capture("focus-start"));
    ASSERT_TRUE(focused.Loaded());
    EXPECT_GT(RingPixels(focused, start, 14), 150) << "the ring's corners around START";

    // Measures the old place again: this shows that the ring has left START, not where it went.
    Press(Engine::Key::Up);
    const PngPicture moved(Capture("focus-selected-level"));
    EXPECT_LT(RingPixels(moved, start, 14), 20) << "the ring went with the focus";
}

// The settings with the flight keys' rows: the ring fits the small rows too, and a row
// waiting for its key says so.
TEST_F(FocusRingScreenshotTest, TheSettingsShowTheFlightKeysAndTheRingAroundARowWaitingForItsKey)
{
    Step(30);
    Press(Engine::Key::Tab);
    // The Tab above gives the loop a focused control to read. Tab then walks on until the name
    // matches, and the limit of 40 ends the walk if it never does.
    for (int i = 0;
         i < 40 && Engine::FocusNavigator::Instance().Focused()->GetGameObject().Name() != "Settings Button";
         ++i)
    {
        Press(Engine::Key::Tab);
    }
    Press(Engine::Key::Return);
    // Lets the screen opened by Return run two frames before the focus is read again.
    Step(2);
    for (int i = 0;
         i < 40 && Engine::FocusNavigator::Instance().Focused()->GetGameObject().Name() != "Key FIRE"; ++i)
    {
        Press(Engine::Key::Tab);
    }
    Press(Engine::Key::Return);
    // Read after Return, so it is the row's place in the state that is captured.
    const Engine::Rect row =
        Engine::GameObject::Find("Key FIRE")->GetComponent<Engine::RectTransform>()->ScreenRect();
    const PngPicture shot(Capture("focus-settings-keys"));
    ASSERT_TRUE(shot.Loaded());
    EXPECT_GT(RingPixels(shot, row, 14), 150);
    // A sum above 600 means an average above 200 a channel. The count shows that something bright
    // is drawn in the row, not which words.
    const auto bright = [](Rgb c) { return c.r + c.g + c.b > 600; };
    EXPECT_GT(shot.Count(static_cast<int>(row.x), static_cast<int>(row.y), static_cast<int>(row.XMax()),
                         static_cast<int>(row.YMax()), bright),
              100)
        << "the row's text";
}

} // namespace
} // namespace VarnelTest
