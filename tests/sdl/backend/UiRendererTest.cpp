/*
 * Checks which program a UI quad is sorted to and what the drawn UI looks like. The batch test
 * feeds bare parameters to UiRenderer::BatchFor and needs no window. The window tests build images
 * or a label under the canvas made in SetUp, take a picture through Shoot and judge it by single
 * pixels or by counts of matching ones. The label test changes one property at a time and shoots
 * again, so its steps depend on their order.
 */
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "sdl/backend/OffscreenWindowFixture.h"

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/backend/sdl/UiRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "sdl/PngPicture.h"
#include "support/EngineFixture.h"

using namespace Engine;

namespace
{

using VarnelTest::Rgb;
using Picture = VarnelTest::PngPicture;
using Batch = UiRenderer::Batch;

TEST(UiRendererBatchTest, EachQuadGoesToTheProgramThatDrawsItsShape)
{
    struct Case
    {
        glm::vec4 params; // mode, icon, corner radius
        Batch expected;
    };
    const Case cases[] = {
        {{0.0f, 0.0f, 0.0f, 0.0f}, Batch::Flat},
        {{0.0f, 0.0f, -3.0f, 0.0f}, Batch::Flat}, // a negative radius is square too
        {{0.0f, 0.0f, 0.5f, 0.0f}, Batch::Rounded},
        {{0.0f, 4.0f, 0.0f, 0.0f}, Batch::Icon},
        {{0.0f, 19.0f, 12.0f, 0.0f}, Batch::Icon}, // the icon wins over the rounding
        {{1.0f, 0.0f, 0.0f, 0.0f}, Batch::Glyph},
    };
    for (const Case& c : cases)
    {
        // An EXPECT, so one wrong entry does not hide the others; the streamed mode, icon and
        // radius tell which entry failed.
        EXPECT_EQ(UiRenderer::BatchFor(c.params), c.expected)
            << c.params.x << " " << c.params.y << " " << c.params.z;
    }
}

class UiRendererTest : public VarnelTest::OffscreenWindowFixture<360, 640>
{
protected:
    void SetUp() override
    {
        OffscreenWindowFixture::SetUp();
        m_Canvas = GameObject::Create("Canvas");
        m_Canvas->AddComponent<Canvas>();
    }

    // Only size.x decides the layout: above zero the image is centred with that size, otherwise it
    // stretches over its parent and size.y is ignored. The returned image can be the parent of the
    // next one.
    Image& AddImage(GameObject* parent, glm::vec2 size, const Color& color, float radius)
    {
        GameObject* object = GameObject::Create("Image", parent);
        if (size.x > 0.0f)
        {
            object->AddComponent<RectTransform>().Place({0.5f, 0.5f}, size);
        }
        else
        {
            object->AddComponent<RectTransform>().Stretch();
        }
        return object->AddConfigured<Image>(
            [&](Image& image)
            {
                image.color = color;
                image.cornerRadius = radius;
            });
    }

    // Hides the fixture's own Shoot, so the call must be qualified or it would call itself.
    std::unique_ptr<Picture> Shoot() { return std::make_unique<Picture>(OffscreenWindowFixture::Shoot()); }

    GameObject* m_Canvas = nullptr;
};

// The three colour tests exclude each other, and a half-blended edge pixel passes none of them.
bool IsRed(Rgb c)
{
    return c.r > 200 && c.g < 40 && c.b < 40;
}
bool IsGreen(Rgb c)
{
    return c.g > 200 && c.r < 40 && c.b < 40;
}
bool IsBlue(Rgb c)
{
    return c.b > 200 && c.r < 40 && c.g < 40;
}

// Plain, rounded, plain again: three programs, drawn in the order of the hierarchy.
TEST_F(UiRendererTest, SwitchingProgramsKeepsTheHierarchyOrderAndTheRoundedCorners)
{
    // The zero size stretches this one into a red background.
    AddImage(m_Canvas, {0.0f, 0.0f}, Color(1.0f, 0.0f, 0.0f), 0.0f);
    Image& rounded = AddImage(m_Canvas, {200.0f, 200.0f}, Color(0.0f, 1.0f, 0.0f), 60.0f);
    AddImage(&rounded.GetGameObject(), {60.0f, 60.0f}, Color(0.0f, 0.0f, 1.0f), 0.0f);
    // Invisible: drawing it as a quad would make no difference, skipping it none either.
    AddImage(m_Canvas, {0.0f, 0.0f}, Color(1.0f, 1.0f, 1.0f, 0.0f), 0.0f);

    const auto picture = Shoot();
    ASSERT_TRUE(picture->Loaded());
    const Rect box = rounded.GetRectTransform()->ScreenRect();
    // Two pixels inside the box's corner. At one pixel a unit, the arc's centre lies 58 pixels
    // away both ways, about 82 in a straight line, which is more than the radius of 60, so the
    // background must show here.
    const int left = static_cast<int>(box.x) + 2;
    const int top = static_cast<int>(box.y) + 2;
    const int centreX = static_cast<int>(box.x + box.width * 0.5f);
    const int centreY = static_cast<int>(box.y + box.height * 0.5f);
    EXPECT_TRUE(IsRed(picture->At(5, 5)));
    EXPECT_TRUE(IsRed(picture->At(left, top))) << "the rounded corner is cut off";
    EXPECT_TRUE(IsGreen(picture->At(left, centreY)));
    EXPECT_TRUE(IsBlue(picture->At(centreX, centreY))) << "the last plain quad is drawn last";
}

// A label is laid out once and kept: what it is laid out again for must show at once.
TEST_F(UiRendererTest, ALabelShowsItsNewTextSizeAndWidthAsSoonAsTheyChange)
{
    GameObject* object = GameObject::Create("Label", m_Canvas);
    RectTransform& rect = object->AddComponent<RectTransform>();
    rect.Place({0.5f, 0.5f}, {600.0f, 200.0f});
    Text& label = object->AddConfigured<Text>(
        [](Text& text)
        {
            text.SetText("I");
            text.fontSize = 60.0f;
        });
    const auto isInk = [](Rgb c) { return c.r > 128 && c.g > 128 && c.b > 128; };
    // Takes a new picture at each call, so it measures the label as it stands at that moment.
    const auto ink = [&] { return Shoot()->Count(0, 0, Width, Height, isInk); };
    const int narrow = ink();
    ASSERT_GT(narrow, 0);
    label.SetText("WWWW WWWW");
    const int wide = ink();
    EXPECT_GT(wide, narrow * 5) << "the new text";
    label.fontSize = 30.0f;
    // Kept as a picture, not just a count, because its rows are compared with the wrapped label's
    // below.
    const Picture smaller(OffscreenWindowFixture::Shoot());
    const int small = smaller.Count(0, 0, Width, Height, isInk);
    // Half the font size leaves about a quarter of the ink if nothing is clipped; two thirds
    // leaves room for clipping and smoothing.
    EXPECT_LT(small, wide * 2 / 3) << "the new size";
    // Counts the pixel rows holding any ink, each once however much it holds, so it measures the
    // height of the text and not its amount.
    const auto inkRows = [&](const Picture& picture)
    {
        int rows = 0;
        for (int y = 0; y < Height; ++y)
        {
            rows += picture.Count(0, y, Width, y + 1, isInk) > 0 ? 1 : 0;
        }
        return rows;
    };
    // Only the box changes here, so a layout kept from the last picture would fail. If one line
    // inks 20 rows, the wrapped text must ink more than 30; two lines give about 40.
    rect.Place({0.5f, 0.5f}, {120.0f, 200.0f});
    const Picture wrapped(OffscreenWindowFixture::Shoot());
    EXPECT_GT(inkRows(wrapped), inkRows(smaller) * 3 / 2) << "a narrower box breaks the line in two";
}

} // namespace
