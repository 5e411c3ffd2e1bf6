/*
 * Drives keyboard and gamepad focus with simulated input and checks which control ends up focused,
 * pressed or scrolled into view. A test builds controls on a canvas, feeds key or stick state to
 * Engine::Input, runs InputFrame so that it is processed, and reads the result back from the
 * FocusNavigator singleton by object name. The focus persists between frames, so the order of
 * presses matters: the first key after a reset just shows the focus, later ones move or press it.
 * Button positions are offsets from the canvas centre with y up, while screen rectangles have y
 * down.
 */
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalList.h"
#include "tests/engine/ui/UiFixture.h"

namespace
{

using Engine::Button;
using Engine::FocusNavigator;
using Engine::Key;

class FocusNavigatorTest : public VarnelTest::UiFixture
{
protected:
    void SetUp() override
    {
        // The navigator is a singleton that outlives a test. A focus left over from the previous
        // test would make the first key act instead of just showing the focus.
        UiFixture::SetUp();
        FocusNavigator::Instance().Reset();
    }

    static void Press(Key key)
    {
        // Down and up get a frame each, so two presses of the same key in a row count as two
        // key-downs. A test that must look at the frame of the press itself spells the steps out
        // instead.
        Engine::Input::KeyDown(key);
        InputFrame();
        Engine::Input::KeyUp(key);
        InputFrame();
    }
    static void ShiftTab()
    {
        // Shift goes down in the same frame as Tab and is released after Tab is up, so it is held
        // for the whole Tab press.
        Engine::Input::KeyDown(Key::Shift);
        Press(Key::Tab);
        Engine::Input::KeyUp(Key::Shift);
        InputFrame();
    }
    static std::string FocusedName()
    {
        const Engine::Selectable* focused = FocusNavigator::Instance().Focused();
        // A missing focus becomes a plain string, so tests compare names without a null check. No
        // control may be called "none".
        return focused ? focused->GetGameObject().Name() : "none";
    }
    // The position is the offset from the parent's centre, because the panel is anchored at {0.5,
    // 0.5}.
    Button& MakeButton(const std::string& name, Engine::GameObject* parent, glm::vec2 position,
                       glm::vec2 size = {120.0f, 80.0f})
    {
        Engine::GameObject* object = MakePanel(name, parent, {0.5f, 0.5f}, size, position);
        Button& button = object->AddComponent<Button>();
        // The name is captured by value because the listener runs long after this call has
        // returned. The count goes into the fixture, so a test can ask for clicks by object name.
        button.onClick.Add([this, name] { ++m_Clicks[name]; });
        return button;
    }
    // Three rows of three, "r0c0" at the top left, 200 reference pixels apart.
    void MakeGrid(Engine::GameObject* canvas)
    {
        // Row 0 gets y = +200 and row 2 gets y = -200, since y points up; columns run from x =
        // -200 to +200. With 120 x 80 buttons that leaves gaps of 80 across and 120 down, so no
        // two cells overlap.
        for (int row = 0; row < 3; ++row)
        {
            for (int col = 0; col < 3; ++col)
            {
                m_Grid[row][col] =
                    &MakeButton("r" + std::to_string(row) + "c" + std::to_string(col), canvas,
                                {200.0f * static_cast<float>(col - 1), 200.0f * static_cast<float>(1 - row)});
            }
        }
    }

    // Null until MakeGrid has run, so a test must build the grid before it indexes this.
    Button* m_Grid[3][3]{};
    // Looking a name up with [] adds it with a count of 0, so a check that the map is empty has to
    // come before the first lookup.
    std::map<std::string, int> m_Clicks;
};

TEST_F(FocusNavigatorTest, NothingIsFocusedUntilAKeyWhoseFirstPressOnlyShowsTheFocusAndTheNextPressesIt)
{
    MakeGrid(MakeCanvas());
    InputFrame();
    EXPECT_EQ(FocusedName(), "none");
    EXPECT_EQ(Engine::GameObject::Find("Focus Ring"), nullptr) << "a pointer player sees no ring";

    Press(Key::Return);
    EXPECT_EQ(FocusedName(), "r0c0") << "the first in reading order";
    EXPECT_TRUE(m_Clicks.empty()) << "the first key only shows the focus";

    // Spelled out instead of calling Press, because FireKeyDown has to be read in the very frame
    // the key went down.
    Engine::Input::KeyDown(Key::Return);
    InputFrame();
    EXPECT_EQ(m_Clicks["r0c0"], 1);
    EXPECT_FALSE(Engine::Input::FireKeyDown()) << "the press went to the button, not to the game";
    Engine::Input::KeyUp(Key::Return);
    InputFrame();

    // The count goes from 1 to 3: Space and the gamepad button each press the focused control just
    // as Return does.
    Press(Key::Space);
    Press(Key::GamepadA);
    EXPECT_EQ(m_Clicks["r0c0"], 3);
}

TEST_F(FocusNavigatorTest, AScreenNamesItsFirstFocus)
{
    MakeGrid(MakeCanvas());
    // The flag beats reading order, which would have given r0c0.
    m_Grid[2][1]->firstFocus = true;
    Press(Key::Down);
    EXPECT_EQ(FocusedName(), "r2c1");
}

TEST_F(FocusNavigatorTest, ArrowsMoveToTheNearestControlThatWayAndStopAtTheEdge)
{
    MakeGrid(MakeCanvas());
    // A wide button under the grid, off centre: Down from any bottom cell lands on it.
    MakeButton("wide", Engine::GameObject::Find("Canvas"), {100.0f, -400.0f}, {500.0f, 80.0f});
    struct Case
    {
        int row, col;
        Key key;
        const char* to;
    };
    // Focus() sets the start for each case, so no case depends on the one before. A focus set from
    // code counts as shown already, and the next arrow moves it at once. The cases that end where
    // they began, such as r0c0 with Up, check that arrows do not wrap round.
    for (const Case& c :
         {Case{1, 1, Key::Up, "r0c1"}, Case{1, 1, Key::Down, "r2c1"}, Case{1, 1, Key::Left, "r1c0"},
          Case{1, 1, Key::Right, "r1c2"}, Case{0, 0, Key::Right, "r0c1"}, Case{2, 2, Key::Up, "r1c2"},
          Case{0, 0, Key::Up, "r0c0"}, Case{0, 2, Key::Right, "r0c2"}, Case{2, 0, Key::Down, "wide"},
          Case{2, 2, Key::Down, "wide"}})
    {
        FocusNavigator::Instance().Focus(m_Grid[c.row][c.col]);
        Press(c.key);
        EXPECT_EQ(FocusedName(), c.to) << "from r" << c.row << "c" << c.col;
    }
    // The wide button's centre is at x = 100, midway between r2c1 at 0 and r2c2 at 200, so this
    // also pins which of two equally distant cells is taken.
    FocusNavigator::Instance().Focus(Engine::GameObject::Find("wide")->GetComponent<Button>());
    Press(Key::Up);
    EXPECT_EQ(FocusedName(), "r2c1") << "the cell most in line with the wide button's centre";
}

TEST_F(FocusNavigatorTest, TabGoesThroughEveryControlInReadingOrderAndShiftTabGoesBack)
{
    MakeGrid(MakeCanvas());
    Press(Key::Tab); // shows r0c0
    std::vector<std::string> order{FocusedName()};
    // The first Tab already put r0c0 in the list. Eight more reach r2c2 and the ninth wraps round
    // to r0c0, which makes ten names.
    for (int i = 0; i < 9; ++i)
    {
        Press(Key::Tab);
        order.push_back(FocusedName());
    }
    EXPECT_EQ(order, (std::vector<std::string>{"r0c0", "r0c1", "r0c2", "r1c0", "r1c1", "r1c2", "r2c0", "r2c1",
                                               "r2c2", "r0c0"}));
    // Stepping back from r0c0 wraps to the last control. The left shoulder button then steps back
    // like Shift+Tab and the right one forward like Tab.
    ShiftTab();
    EXPECT_EQ(FocusedName(), "r2c2");
    Press(Key::GamepadLeftShoulder);
    EXPECT_EQ(FocusedName(), "r2c1");
    Press(Key::GamepadRightShoulder);
    EXPECT_EQ(FocusedName(), "r2c2");
}

TEST_F(FocusNavigatorTest, DisabledHiddenAndUnnavigableControlsAreSkipped)
{
    MakeGrid(MakeCanvas());
    // Four different ways to drop out of navigation, one per cell, which leaves 9 - 4 = 5
    // candidates: r0c0, r0c2, r1c0, r2c1 and r2c2.
    m_Grid[0][1]->interactable = false;
    m_Grid[1][1]->GetGameObject().SetActive(false);
    m_Grid[1][2]->navigable = false;
    m_Grid[2][0]->GetComponent<Engine::Image>()->color.a = 0.0f; // faded out
    EXPECT_EQ(FocusNavigator::Instance().Candidates().size(), 5u);
    FocusNavigator::Instance().Focus(m_Grid[1][0]);
    // Right of r1c0 at (-200, 0) remain r2c1 at (0, -200), r0c2 at (200, 200) and r2c2 at (200,
    // -200). The first is the closest.
    Press(Key::Right);
    EXPECT_EQ(FocusedName(), "r2c1") << "its row is empty: the nearest control to the right";
    FocusNavigator::Instance().Focus(m_Grid[1][0]);
    Press(Key::Up);
    EXPECT_EQ(FocusedName(), "r0c0");
    Press(Key::Right);
    EXPECT_EQ(FocusedName(), "r0c2");
}

TEST_F(FocusNavigatorTest, ADialogOnTopKeepsTheFocusInsideAndGivesItBackWhenItCloses)
{
    Engine::GameObject* canvas = MakeCanvas();
    MakeGrid(canvas);
    m_Grid[1][1]->firstFocus = true;
    Press(Key::Tab);
    ASSERT_EQ(FocusedName(), "r1c1");

    // The dialog's backdrop covers the window: nothing under it can be reached.
    Engine::GameObject* dialog = MakePanel("Dialog", canvas, {0.5f, 0.5f}, {720.0f, 1280.0f});
    dialog->GetComponent<Engine::Image>()->color = Engine::Color(0.0f, 0.0f, 0.0f, 0.5f);
    // Both buttons lie below the whole grid, so the Up pressed later has grid cells in its
    // direction and stays in the dialog only because they are covered.
    MakeButton("Yes", dialog, {-100.0f, -500.0f});
    MakeButton("No", dialog, {100.0f, -500.0f});
    // No key is pressed here: one frame is enough for the navigator to notice that its control is
    // covered.
    InputFrame();
    EXPECT_EQ(FocusedName(), "Yes") << "the focus moves into the dialog at once";
    std::vector<std::string> seen;
    for (int i = 0; i < 4; ++i)
    {
        Press(Key::Tab);
        seen.push_back(FocusedName());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"No", "Yes", "No", "Yes"}));
    Press(Key::Up);
    EXPECT_EQ(FocusedName(), "Yes") << "arrows do not leave the dialog either";

    dialog->SetActive(false);
    InputFrame();
    EXPECT_EQ(FocusedName(), "r1c1") << "back on the screen's first focus";
}

TEST_F(FocusNavigatorTest, APanelThatTookTheFocusByItselfIgnoresPressesForAMoment)
{
    Engine::GameObject* canvas = MakeCanvas();
    MakeGrid(canvas);
    // The focus has to be showing before the offer opens; with no focus there would be nothing for
    // the panel to take over.
    Press(Key::Tab);
    Engine::GameObject* offer = MakePanel("Offer", canvas, {0.5f, 0.5f}, {720.0f, 1280.0f});
    MakeButton("Pay", offer, {0.0f, 0.0f});
    InputFrame();
    ASSERT_EQ(FocusedName(), "Pay");
    Press(Key::Return); // meant for whatever was there a moment ago
    EXPECT_EQ(m_Clicks["Pay"], 0);
    // Thirty frames are half a second, by which time the pause must be over.
    for (int i = 0; i < 30; ++i)
    {
        InputFrame();
    }
    Press(Key::Return);
    EXPECT_EQ(m_Clicks["Pay"], 1);
    // Pay is the only control in reach, so Tab wraps round to it. The focus stays where it is but
    // now counts as moved by the player, and Return works without the wait.
    Press(Key::Tab);
    Press(Key::Return);
    EXPECT_EQ(m_Clicks["Pay"], 2) << "a focus the player moved acts at once";
}

TEST_F(FocusNavigatorTest, TheRingSurroundsTheFocusedControlAndAClickPutsBothAway)
{
    MakeGrid(MakeCanvas());
    Press(Key::Tab);
    Press(Key::Tab);
    ASSERT_EQ(FocusedName(), "r0c1");
    Engine::GameObject* ring = Engine::GameObject::Find("Focus Frame");
    ASSERT_NE(ring, nullptr);
    ASSERT_TRUE(ring->ActiveInHierarchy());
    const Engine::Rect around = ring->GetComponent<Engine::RectTransform>()->ScreenRect();
    const Engine::Rect button = m_Grid[0][1]->GetComponent<Engine::RectTransform>()->ScreenRect();
    // The ring stands out 8 pixels on each side, so it is 16 wider and higher. The button covers
    // 300, 400 with 120 x 80, the ring 292, 392 with 136 x 96.
    EXPECT_NEAR(around.x, button.x - 8.0f, 0.01f);
    EXPECT_NEAR(around.y, button.y - 8.0f, 0.01f);
    EXPECT_NEAR(around.width, button.width + 16.0f, 0.01f);
    EXPECT_NEAR(around.height, button.height + 16.0f, 0.01f);
    EXPECT_EQ(ring->GetComponent<Engine::Image>()->sprite, "frame");
    EXPECT_FALSE(ring->GetComponent<Engine::Image>()->raycastTarget) << "clicks go through the ring";
    EXPECT_EQ(m_Grid[0][1]->CurrentState(), Engine::Selectable::SelectionState::Highlighted);

    // The grid's buttons begin at x = 100 and y = 400, so this point hits none of them.
    Click({20.0f, 20.0f}); // on nothing
    EXPECT_EQ(FocusedName(), "none");
    EXPECT_FALSE(ring->ActiveInHierarchy());
    EXPECT_EQ(m_Grid[0][1]->CurrentState(), Engine::Selectable::SelectionState::Normal);
    InputFrame();
    EXPECT_EQ(FocusedName(), "none") << "it stays away until a key asks for it";
}

TEST_F(FocusNavigatorTest, SlidersTakeLeftAndRightTogglesFlipAndUpAndDownLeaveThem)
{
    Engine::GameObject* canvas = MakeCanvas();
    Engine::GameObject* track = MakePanel("Volume", canvas, {0.5f, 0.5f}, {400.0f, 40.0f}, {0.0f, 100.0f});
    auto& slider = track->AddConfigured<Engine::Slider>([](Engine::Slider& s) { s.value = 0.5f; });
    Engine::GameObject* box = MakePanel("Switch", canvas, {0.5f, 0.5f}, {100.0f, 60.0f}, {0.0f, -100.0f});
    auto& toggle = box->AddComponent<Engine::Toggle>();

    Press(Key::Tab);
    ASSERT_EQ(FocusedName(), "Volume");
    // One press moves the value by 0.05: 0.5 becomes 0.6 after two, and 0.55 after one back.
    Press(Key::Right);
    Press(Key::Right);
    EXPECT_NEAR(slider.Value(), 0.6f, 1e-5f);
    Press(Key::Left);
    EXPECT_NEAR(slider.Value(), 0.55f, 1e-5f);
    EXPECT_EQ(FocusedName(), "Volume");
    // Eleven steps would take 0.55 down to 0; the rest check that the value is held there and does
    // not go negative.
    for (int i = 0; i < 30; ++i)
    {
        Press(Key::Left);
    }
    EXPECT_FLOAT_EQ(slider.Value(), 0.0f) << "stops at its end";

    // Up and Down are not used by the slider, so this moves the focus to the toggle below it.
    Press(Key::Down);
    ASSERT_EQ(FocusedName(), "Switch");
    Press(Key::Space);
    EXPECT_TRUE(toggle.IsOn());
    Press(Key::Return);
    EXPECT_FALSE(toggle.IsOn());
}

TEST_F(FocusNavigatorTest, AHeldArrowRepeatsAfterAPauseAndTheStickMovesOncePerPush)
{
    Engine::GameObject* canvas = MakeCanvas();
    for (int i = 0; i < 6; ++i)
    {
        MakeButton("Row " + std::to_string(i), canvas, {0.0f, 400.0f - 150.0f * static_cast<float>(i)});
    }
    Press(Key::Tab);
    ASSERT_EQ(FocusedName(), "Row 0");
    // Held without a release, so the second move must come from the repeat: the press goes to Row
    // 1 and the repeat to Row 2. A further repeat within the half second would fail the check.
    Engine::Input::KeyDown(Key::Down);
    for (int i = 0; i < 30; ++i) // half a second: the press, then one repeat at 0.45 s
    {
        InputFrame();
    }
    Engine::Input::KeyUp(Key::Down);
    InputFrame();
    EXPECT_EQ(FocusedName(), "Row 2");

    // Held for a full second, twice as long as the arrow above, yet it moves one row: the stick
    // has no repeat.
    Engine::Input::SetLeftStick({0.0f, -0.9f}); // pushed down, held
    for (int i = 0; i < 60; ++i)
    {
        InputFrame();
    }
    EXPECT_EQ(FocusedName(), "Row 3");
    // The stick need not be exactly at zero to be ready for another push; 0.1 is near enough.
    // Positive y then moves up.
    Engine::Input::SetLeftStick({0.0f, 0.1f}); // back to the centre
    InputFrame();
    Engine::Input::SetLeftStick({0.0f, 0.8f});
    InputFrame();
    EXPECT_EQ(FocusedName(), "Row 2");
}

TEST_F(FocusNavigatorTest, AControlScrolledOutOfAListIsReachedAndScrolledIntoView)
{
    Engine::GameObject* canvas = MakeCanvas();
    Engine::GameObject* listObject = MakeRect("List", canvas, {0.5f, 0.5f}, {400.0f, 300.0f});
    auto& list =
        listObject->AddConfigured<Engine::VerticalList>([](Engine::VerticalList& l) { l.spacing = 0.0f; });
    // Eight rows of 100 with no spacing make 800 of content in a view of 300, so three rows fit at
    // a time.
    for (int i = 0; i < 8; ++i)
    {
        Engine::GameObject* row =
            MakePanel("Entry " + std::to_string(i), listObject, {0.5f, 1.0f}, {400.0f, 100.0f});
        row->AddComponent<Button>();
    }
    // Places the rows now, so the candidates are counted on finished positions and not on the spot
    // where the rows were created.
    list.Layout();
    ASSERT_EQ(FocusNavigator::Instance().Candidates().size(), 8u) << "rows out of view count too";

    Press(Key::Tab);
    for (int i = 0; i < 5; ++i)
    {
        Press(Key::Down);
    }
    ASSERT_EQ(FocusedName(), "Entry 5");
    const Engine::Rect view = listObject->GetComponent<Engine::RectTransform>()->ScreenRect();
    const Engine::Rect shown =
        Engine::GameObject::Find("Entry 5")->GetComponent<Engine::RectTransform>()->ScreenRect();
    EXPECT_GE(shown.y, view.y - 0.01f);
    EXPECT_LE(shown.YMax(), view.YMax() + 0.01f);
    // Entry 5 spans 500 to 600 from the top of the content. Its lower edge meets the bottom of the
    // 300 high view at an offset of 600 - 300 = 300.
    EXPECT_NEAR(list.ScrollOffset(), 300.0f, 0.01f) << "the least scroll that shows it";
}

TEST_F(FocusNavigatorTest, AKeyTakenByACaptureNeitherMovesTheFocusNorReachesTheGame)
{
    MakeGrid(MakeCanvas());
    Press(Key::Tab);
    Engine::Input::BeginKeyCapture();
    // The capture swallows this key: the focus stays on r0c0 and GetKeyDown reports nothing, while
    // the key itself waits to be fetched with TakeCapturedKey.
    Engine::Input::KeyDown(Key::Right);
    InputFrame();
    EXPECT_EQ(FocusedName(), "r0c0");
    EXPECT_FALSE(Engine::Input::GetKeyDown(Key::Right));
    EXPECT_EQ(Engine::Input::TakeCapturedKey(), Key::Right);
    EXPECT_EQ(Engine::Input::TakeCapturedKey(), std::nullopt) << "given once";
    // The captured key must be released first, or the Press below would not be a new key-down.
    Engine::Input::KeyUp(Key::Right);
    InputFrame();
    Press(Key::Right);
    EXPECT_EQ(FocusedName(), "r0c1") << "the capture ended with its key";
}

} // namespace
