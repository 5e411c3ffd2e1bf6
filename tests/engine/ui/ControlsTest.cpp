/*
 * Checks toggle, slider and vertical list through simulated clicks, touches and wheel turns, as
 * well as direct calls. Each test builds its control under a canvas, sends input at fixed pixel
 * positions, runs an input frame so that the events are handled, and compares value, layout and
 * reported changes. Expected numbers come from the rectangles, which are centred on (360, 640)
 * with y growing downwards.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalList.h"
#include "tests/engine/ui/UiFixture.h"

namespace
{

using Engine::RectTransform;

class ControlsTest : public VarnelTest::UiFixture
{
};

TEST_F(ControlsTest, ToggleFlipsOnClickShowsCheckmarkAndReportsOnlyChanges)
{
    Engine::GameObject* canvas = MakeCanvas();
    Engine::GameObject* object = MakePanel("Music", canvas, {0.5f, 0.5f}, {80.0f, 80.0f});
    Engine::GameObject* check = MakePanel("Check", object, {0.5f, 0.5f}, {60.0f, 60.0f});
    auto& toggle = object->AddConfigured<Engine::Toggle>(
        [&](Engine::Toggle& t)
        {
            t.isOn = true;
            t.graphic = check->GetComponent<Engine::Image>();
        });
    std::vector<bool> reported;
    // Added once the toggle is set up, so the list holds only what happens from here on.
    toggle.onValueChanged.Add([&](bool on) { reported.push_back(on); });
    EXPECT_TRUE(check->ActiveSelf());

    Click({360.0f, 640.0f}); // lands on the checkmark, a child: still the toggle
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_FALSE(check->ActiveSelf());
    Click({360.0f, 640.0f});
    EXPECT_TRUE(toggle.IsOn());

    toggle.SetIsOn(true); // no change, no report
    toggle.SetIsOnWithoutNotify(false);
    // The two clicks turned the toggle off and on again, which makes the two entries. Neither of
    // the two direct calls may add a third.
    EXPECT_EQ(reported, (std::vector<bool>{false, true}));
}

class SliderTest : public ControlsTest
{
protected:
    // A 400-pixel slider centred in the window: x 160..560, y 620..660.
    Engine::Slider& MakeSlider(float minValue, float maxValue, bool wholeNumbers)
    {
        Engine::GameObject* canvas = MakeCanvas();
        Engine::GameObject* object = MakePanel("Volume", canvas, {0.5f, 0.5f}, {400.0f, 40.0f});
        Engine::GameObject* fill = Engine::GameObject::Create("Fill", object);
        m_Fill = &fill->AddComponent<RectTransform>();
        // The fill starts out stretched over the slider, and the pivot on its left edge keeps that
        // edge in place while the width follows the value.
        m_Fill->Stretch();
        m_Fill->pivot = {0.0f, 0.5f};
        return object->AddConfigured<Engine::Slider>(
            [&](Engine::Slider& s)
            {
                s.minValue = minValue;
                s.maxValue = maxValue;
                s.wholeNumbers = wholeNumbers;
                // With a maximum of 1 this asks for 5 and ends at 1, so the tests begin at the top
                // of the range.
                s.value = 5.0f * maxValue; // out of range: clamped at Awake
                s.fillRect = m_Fill;
            });
    }
    // Null until MakeSlider has run; the object belongs to the scene, not to the fixture.
    RectTransform* m_Fill = nullptr;
};

TEST_F(SliderTest, PressAndDragSetTheValueFromThePointer)
{
    Engine::Slider& slider = MakeSlider(0.0f, 1.0f, false);
    EXPECT_EQ(slider.Value(), 1.0f);
    std::vector<float> reported;
    slider.onValueChanged.Add([&](float v) { reported.push_back(v); });

    // The bar starts at x 160 and is 400 wide, so 260 gives (260 - 160) / 400 = 0.25, and the move
    // to 460 below gives 300 / 400 = 0.75.
    Engine::Input::TouchDown(1, {260.0f, 640.0f}); // a quarter across
    InputFrame();
    EXPECT_NEAR(slider.Value(), 0.25f, 1e-5f);
    Engine::Input::TouchMove(1, {460.0f, 700.0f}); // dragging off the bar keeps control
    InputFrame();
    EXPECT_NEAR(slider.Value(), 0.75f, 1e-5f);
    Engine::Input::TouchMove(1, {900.0f, 700.0f}); // past the end: clamped
    InputFrame();
    Engine::Input::TouchUp(1, {900.0f, 700.0f});
    InputFrame();

    EXPECT_EQ(slider.Value(), 1.0f);
    // The reports are for 0.25, 0.75 and the clamped 1. Lifting the finger at the same place
    // leaves the value alone and so adds none.
    ASSERT_EQ(reported.size(), 3u);
    EXPECT_NEAR(m_Fill->ScreenRect().width, 400.0f, 0.01f);
}

TEST_F(SliderTest, WholeNumbersRoundAndFillFollowsTheValue)
{
    Engine::Slider& slider = MakeSlider(0.0f, 4.0f, true);
    int changes = 0;
    slider.onValueChanged.Add([&](float) { ++changes; });

    // The slider begins at its maximum of 4, so rounding 1.4 to 1 is a real change and gives the
    // single report.
    slider.SetValue(1.4f);
    EXPECT_EQ(slider.Value(), 1.0f);
    slider.SetValue(1.2f); // rounds to the same value: no report
    EXPECT_EQ(changes, 1);
    // The value 1 of 4 fills a quarter of 400 pixels, and the left edge stays at 160.
    EXPECT_NEAR(m_Fill->ScreenRect().width, 100.0f, 0.01f);
    EXPECT_NEAR(m_Fill->ScreenRect().x, 160.0f, 0.01f);
}

TEST_F(SliderTest, TheKnobIsGrabbedWhereItIsDrawnAtEitherEnd)
{
    Engine::Slider& slider = MakeSlider(0.0f, 1.0f, false);
    // A knob that only shows: presses on it must reach the slider through the track.
    Engine::GameObject* knob = MakePanel("Handle", &slider.GetGameObject(), {0.0f, 0.5f}, {40.0f, 40.0f});
    // Rays pass through the knob, so a press on it has to hit a graphic that leads to the slider.
    knob->GetComponent<Engine::Image>()->raycastTarget = false;
    slider.handleRect = knob->GetComponent<RectTransform>();
    slider.handleRect->pivot = {0.5f, 0.5f}; // the knob is centred on the value
    // The slider already stands at 1, so the first pass needs the knob in its place without any
    // change of value. The loop ends at 0, which the fill check after it relies on.
    for (const float value : {1.0f, 0.0f})
    {
        slider.SetValue(value);
        const Engine::Rect drawn = slider.handleRect->ScreenRect();
        // Probes one pixel inside each edge of the knob as well as its middle, since a knob
        // reaching past the bar would be drawn there but could not be pressed.
        for (const float x : {drawn.x + 1.0f, drawn.x + drawn.width * 0.5f, drawn.x + drawn.width - 1.0f})
        {
            const Engine::Graphic* hit = Engine::UIEventSystem::Instance().Raycast({x, 640.0f});
            // The hit may be a child graphic, so the slider is searched for upwards from it.
            // Testing hit first turns a miss into a failed check instead of a null access.
            EXPECT_TRUE(hit && hit->GetGameObject().GetComponentInParent<Engine::Slider>() == &slider)
                << "value " << value << ", x " << x;
        }
        Click({drawn.x + drawn.width * 0.5f, 640.0f});
        EXPECT_FLOAT_EQ(slider.Value(), value) << "a tap on the knob leaves it where it is";
    }
    // At value 0 the knob lies fully inside the bar: it is 40 wide, so its centre is 20 pixels in,
    // and the fill ends there instead of at width 0.
    EXPECT_NEAR(m_Fill->ScreenRect().width, 20.0f, 0.01f) << "the fill reaches the knob's centre";
}

// Rows record their index when clicked, so a test can tell which row was hit and also that none
// was.
class VerticalListTest : public ControlsTest
{
protected:
    // A 300-pixel-high list in the middle of the window (y 490..790) holding five
    // 100-pixel rows with 10 pixels between them: 540 of content, 240 to scroll.
    void SetUp() override
    {
        ControlsTest::SetUp();
        Engine::GameObject* canvas = MakeCanvas();
        Engine::GameObject* object = MakeRect("List", canvas, {0.5f, 0.5f}, {400.0f, 300.0f});
        object->AddComponent<Engine::Image>();
        m_List = &object->AddComponent<Engine::VerticalList>();
        for (int i = 0; i < 5; ++i)
        {
            // The width of 123 differs from the list's 400, so a row of the right width shows that
            // the list has set it.
            Engine::GameObject* row = MakePanel("Row", object, {0.5f, 0.5f}, {123.0f, 100.0f});
            // The index is captured by value, so each row keeps its own number after the loop
            // variable has moved on.
            row->AddComponent<Engine::Button>().onClick.Add([this, i] { m_Clicked.push_back(i); });
            m_Rows.push_back(row->GetComponent<RectTransform>());
        }
        // Places the rows right away, so tests can read their positions before any frame has run.
        m_List->Layout();
    }
    float RowTop(int i) const { return m_Rows[static_cast<std::size_t>(i)]->ScreenRect().y; }

    Engine::VerticalList* m_List = nullptr;
    std::vector<RectTransform*> m_Rows;
    std::vector<int> m_Clicked;
};

TEST_F(VerticalListTest, LaysRowsOutTopDownAtTheListsWidth)
{
    // Five rows of 100 and four gaps of 10 make 540. The list shows 300 of that, which leaves 240
    // to scroll.
    EXPECT_EQ(m_List->ContentHeight(), 540.0f);
    EXPECT_EQ(m_List->MaxScrollOffset(), 240.0f);
    for (int i = 0; i < 5; ++i)
    {
        // Each row starts 110 below the one before. The last one is at 930, past the list's lower
        // edge at 790, because layout places rows whether they can be seen or not.
        EXPECT_NEAR(RowTop(i), 490.0f + 110.0f * static_cast<float>(i), 0.01f);
        EXPECT_NEAR(m_Rows[static_cast<std::size_t>(i)]->ScreenRect().width, 400.0f, 0.01f);
    }
    // An inactive row takes no room.
    m_Rows[1]->GetGameObject().SetActive(false);
    // Row 2 moves up into the second place, 490 + 110 = 600. Without the call to Layout the check
    // would read the positions from before the change.
    m_List->Layout();
    EXPECT_NEAR(RowTop(2), 600.0f, 0.01f);
}

TEST_F(VerticalListTest, DragScrollsWithoutClickingAndStopsAtTheEnds)
{
    FingerDrag(1, {360.0f, 700.0f}, {360.0f, 600.0f}, 4); // finger up by 100: content up
    EXPECT_NEAR(m_List->ScrollOffset(), 100.0f, 0.01f);
    // Scrolling by 100 moves row 0 from 490 to 390, above the top edge of the list.
    EXPECT_NEAR(RowTop(0), 390.0f, 0.01f);
    EXPECT_TRUE(m_Clicked.empty()) << "a drag that started on a row is no click";

    // From an offset of 100 another 480 pixels upwards would give 580, which is held at 240. The
    // drag back down by 700 is likewise held at 0.
    FingerDrag(1, {360.0f, 780.0f}, {360.0f, 300.0f}, 4);
    EXPECT_EQ(m_List->ScrollOffset(), 240.0f);
    FingerDrag(1, {360.0f, 500.0f}, {360.0f, 1200.0f}, 4);
    EXPECT_EQ(m_List->ScrollOffset(), 0.0f);
}

TEST_F(VerticalListTest, WheelScrollsAndClippedRowsCannotBeClicked)
{
    // The wheel acts on what lies under the pointer, so the mouse is placed over the list first.
    Engine::Input::MouseMove({360.0f, 640.0f});
    Engine::Input::Wheel(-2.0f); // towards the user: further down the list
    InputFrame();
    // Two wheel steps scroll 120 pixels, 60 each, and a negative turn increases the offset.
    EXPECT_EQ(m_List->ScrollOffset(), 120.0f);
    EXPECT_TRUE(Engine::Input::WheelClaimed()) << "the wheel over the list must not zoom";

    // Row 0 is now at y 370..470, above the list's top edge at 490: clipped away.
    Click({360.0f, 420.0f});
    EXPECT_TRUE(m_Clicked.empty());
    Click({360.0f, 500.0f}); // row 1 at 480..580, visible part
    // Only row 1 is recorded. Its top 10 pixels are clipped at the edge at 490, and the click at
    // 500 falls just below that.
    EXPECT_EQ(m_Clicked, (std::vector<int>{1}));
}

} // namespace
