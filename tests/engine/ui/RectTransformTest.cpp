/*
 * Checks how anchors, pivot, offset, size and scale turn into a rectangle in window pixels, and in
 * which order canvases are listed. Layout input is in reference pixels with y up from the parent's
 * anchor; ScreenRect answers in window pixels with y down from the top left, so most expected
 * values involve flipping y. A test builds elements under a canvas, sometimes resizes the window,
 * and reads ScreenRect directly without running a frame. The plain numbers hold for a 720 x 1280
 * window, where the canvas scale is 1.
 */
#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "tests/engine/ui/UiFixture.h"

namespace
{

using Engine::Rect;
using Engine::RectTransform;

class RectTransformTest : public VarnelTest::UiFixture
{
protected:
    // Compares the four values one by one, so a failure shows which of them is off. The tolerance
    // absorbs float rounding from the canvas scale.
    static void ExpectRect(const Rect& actual, const Rect& expected, float tolerance = 0.01f)
    {
        EXPECT_NEAR(actual.x, expected.x, tolerance);
        EXPECT_NEAR(actual.y, expected.y, tolerance);
        EXPECT_NEAR(actual.width, expected.width, tolerance);
        EXPECT_NEAR(actual.height, expected.height, tolerance);
    }
};

// The normal use: a canvas, an element anchored to a corner, its rectangle in window pixels.
TEST_F(RectTransformTest, ElementAnchoredTopLeftSitsBelowTheTopEdgeInWindowPixels)
{
    Engine::GameObject* canvas = MakeCanvas();
    // The expected result shows that MakeRect uses the anchor as the pivot too: the label's own
    // top left corner lands 10 right of and 20 below the window's corner.
    Engine::GameObject* label = MakeRect("Label", canvas, {0.0f, 1.0f}, {200.0f, 100.0f}, {10.0f, -20.0f});

    ExpectRect(label->GetComponent<RectTransform>()->ScreenRect(), Rect{10.0f, 20.0f, 200.0f, 100.0f});
}

// One row of the layout table. With equal anchors sizeDelta is the size itself; with anchors apart
// it is added to the span between them, so -40 on a full-width stretch gives 720 - 40 = 680.
struct LayoutCase
{
    const char* name;
    glm::vec2 anchorMin;
    glm::vec2 anchorMax;
    // The point of the element, as a fraction of its own size, that is put at the anchored
    // position.
    glm::vec2 pivot;
    glm::vec2 anchoredPosition;
    glm::vec2 sizeDelta;
    Rect expectedAtReference; // window 720 x 1280
};

// Takes the parameter through WithParamInterface because the fixture already derives from the test
// base class; TestWithParam would bring in that base a second time.
class RectTransformLayout : public RectTransformTest, public ::testing::WithParamInterface<LayoutCase>
{
};

// At the reference size one reference pixel is one window pixel; at twice the size
// every rectangle doubles, whatever its anchors.
TEST_P(RectTransformLayout, MatchesAtReferenceSizeAndScalesWithTheWindow)
{
    const LayoutCase& c = GetParam();
    Engine::GameObject* canvas = MakeCanvas();
    Engine::GameObject* element = Engine::GameObject::Create("Element", canvas);
    auto& rect = element->AddComponent<RectTransform>();
    rect.anchorMin = c.anchorMin;
    rect.anchorMax = c.anchorMax;
    rect.pivot = c.pivot;
    rect.anchoredPosition = c.anchoredPosition;
    rect.sizeDelta = c.sizeDelta;

    ExpectRect(rect.ScreenRect(), c.expectedAtReference);

    // The element is left as it is and read again, so the rectangle has to follow the window and
    // not a value kept from the first read.
    Engine::Screen::SetSize(1440, 2560);
    const Rect& e = c.expectedAtReference;
    ExpectRect(rect.ScreenRect(), Rect{e.x * 2.0f, e.y * 2.0f, e.width * 2.0f, e.height * 2.0f});
}

// Worked values: Centre is (720 - 100) / 2 = 310 and (1280 - 50) / 2 = 615, and moving it up by
// 100 gives 515. PivotDiffersFromAnchor has its middle on the bottom left corner, hence -50 and
// 1280 - 50 = 1230. StretchLowerHalfWithMargins spans 720 x 640, less 40 and 20 is 680 x 620,
// centred at y = 960, so its top is 960 - 310 = 650. The last argument names the cases; such names
// must be unique and hold letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Anchors, RectTransformLayout,
    ::testing::Values(
        LayoutCase{
            "Centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {310, 615, 100, 50}},
        LayoutCase{"CentreOffsetUp",
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {0, 100},
                   {100, 50},
                   {310, 515, 100, 50}},
        LayoutCase{"BottomRightCorner", {1, 0}, {1, 0}, {1, 0}, {-10, 10}, {100, 100}, {610, 1170, 100, 100}},
        LayoutCase{"PivotDiffersFromAnchor",
                   {0, 0},
                   {0, 0},
                   {0.5f, 0.5f},
                   {0, 0},
                   {100, 100},
                   {-50, 1230, 100, 100}},
        LayoutCase{"StretchFull", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 720, 1280}},
        LayoutCase{"StretchLowerHalfWithMargins",
                   {0, 0},
                   {1, 0.5f},
                   {0.5f, 0.5f},
                   {0, 0},
                   {-40, -20},
                   {20, 650, 680, 620}},
        LayoutCase{"TopBar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 120}, {0, 0, 720, 120}}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

TEST_F(RectTransformTest, ChildIsPlacedInsideItsParentsRectangle)
{
    Engine::GameObject* canvas = MakeCanvas();
    Engine::GameObject* panel = MakeRect("Panel", canvas, {0.5f, 0.5f}, {400.0f, 400.0f});
    Engine::GameObject* close = MakeRect("Close", panel, {1.0f, 1.0f}, {100.0f, 100.0f});

    // The panel covers 160 to 560 across and 440 to 840 down. The child's top right corner sits on
    // the panel's, so it starts at 560 - 100 = 460.
    ExpectRect(close->GetComponent<RectTransform>()->ScreenRect(), Rect{460.0f, 440.0f, 100.0f, 100.0f});
}

// Match 0.5 between width and height: a wider window grows the layout by the geometric
// mean, and edge-anchored elements stay glued to their edges.
TEST_F(RectTransformTest, WiderWindowKeepsCornerElementsAtTheirCorners)
{
    Engine::Screen::SetSize(1080, 1280);
    Engine::GameObject* canvas = MakeCanvas();
    // The width ratio is 1080 / 720 = 1.5 and the height ratio 1, so the mean is sqrt(1.5 * 1),
    // about 1.22.
    const float scale = std::sqrt(1.5f);
    EXPECT_NEAR(canvas->GetComponent<Engine::Canvas>()->ScaleFactor(), scale, 1e-4f);

    Engine::GameObject* corner = MakeRect("Corner", canvas, {1.0f, 0.0f}, {100.0f, 100.0f}, {-10.0f, 10.0f});
    const Rect rect = corner->GetComponent<RectTransform>()->ScreenRect();
    // Offsets scale along with sizes: the margin of 10 becomes about 12.2 window pixels.
    EXPECT_NEAR(rect.XMax(), 1080.0f - 10.0f * scale, 0.01f);
    EXPECT_NEAR(rect.YMax(), 1280.0f - 10.0f * scale, 0.01f);
    EXPECT_NEAR(rect.width, 100.0f * scale, 0.01f);

    Engine::GameObject* full = Engine::GameObject::Create("Full", canvas);
    full->AddComponent<RectTransform>().Stretch();
    ExpectRect(full->GetComponent<RectTransform>()->ScreenRect(), Rect{0.0f, 0.0f, 1080.0f, 1280.0f});
}

TEST_F(RectTransformTest, LocalScaleShrinksTheElementAndItsChildrenTowardsThePivot)
{
    Engine::GameObject* canvas = MakeCanvas();
    Engine::GameObject* panel = MakeRect("Panel", canvas, {0.5f, 0.5f}, {400.0f, 400.0f});
    Engine::GameObject* close = MakeRect("Close", panel, {1.0f, 1.0f}, {100.0f, 100.0f});
    panel->GetTransform().SetLocalScale({0.5f, 0.5f, 1.0f});

    // The panel shrinks around its centre at (360, 640). The child reached from 100 to 200 right
    // of that point and from 200 to 100 above it; halved, that is 50 to 100 right and 100 to 50
    // above, which gives 410 and 540.
    ExpectRect(panel->GetComponent<RectTransform>()->ScreenRect(), Rect{260.0f, 540.0f, 200.0f, 200.0f});
    ExpectRect(close->GetComponent<RectTransform>()->ScreenRect(), Rect{410.0f, 540.0f, 50.0f, 50.0f});
}

TEST_F(RectTransformTest, ElementOutsideAnyCanvasHasAnEmptyRectangle)
{
    // With no parent there is no canvas to give a scale or an area, so the result is an empty
    // rectangle and not an error.
    Engine::GameObject* loose = MakeRect("Loose", nullptr, {0.5f, 0.5f}, {100.0f, 100.0f});

    EXPECT_EQ(loose->GetComponent<RectTransform>()->ScreenRect(), Rect{});
    EXPECT_EQ(loose->GetComponent<RectTransform>()->GetCanvas(), nullptr);
}

TEST_F(RectTransformTest, CanvasesAreDrawnInSortingOrderThenEnableOrder)
{
    // Created first but given the highest order, so creation order alone would put it in the wrong
    // place. The two others share order 0 and fall back on the order in which they were enabled.
    Engine::GameObject* popups = MakeCanvas("Popups", 10);
    Engine::GameObject* hudA = MakeCanvas("HudA", 0);
    Engine::GameObject* hudB = MakeCanvas("HudB", 0);

    const auto sorted = Engine::Canvas::SortedCanvases();
    ASSERT_EQ(sorted.size(), 3u);
    EXPECT_EQ(&sorted[0]->GetGameObject(), hudA);
    EXPECT_EQ(&sorted[1]->GetGameObject(), hudB);
    EXPECT_EQ(&sorted[2]->GetGameObject(), popups);

    // An inactive canvas leaves the list at once, without a frame in between.
    popups->SetActive(false);
    EXPECT_EQ(Engine::Canvas::SortedCanvases().size(), 2u);
}

} // namespace
