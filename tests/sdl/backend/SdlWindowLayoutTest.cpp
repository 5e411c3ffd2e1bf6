// A landscape window draws the portrait picture between two dark bars: the scene and the UI
// stay inside it, at full and at a lowered rendering resolution.
#include <gtest/gtest.h>

#include "sdl/backend/OffscreenWindowFixture.h"

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Preferences.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "sdl/PngPicture.h"

using namespace Engine;

namespace
{

using VarnelTest::Rgb;
using Picture = VarnelTest::PngPicture;

// Matches the camera's clear colour, so red pixels stand for the scene with no UI over it.
bool IsRed(Rgb c)
{
    return c.r > 200 && c.g < 40 && c.b < 40;
}
bool IsWhite(Rgb c)
{
    return c.r > 220 && c.g > 220 && c.b > 220;
}
bool IsBar(Rgb c)
{
    return c.r < 20 && c.g < 20 && c.b < 25;
}

// 640 x 360: the picture is 203 x 360 from x 218.
class SdlWindowLayoutTest : public VarnelTest::OffscreenWindowFixture<640, 360>
{
protected:
    // 360 * 9 / 16 = 202.5 gives the width of 203; the 437 columns left over halve to 218.5, taken
    // as 218. PictureRight is 421, the first column past the picture.
    static constexpr int PictureLeft = 218;
    static constexpr int PictureRight = 218 + 203;

    void SetUp() override
    {
        OffscreenWindowFixture::SetUp();
        GameObject* camera = GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddConfigured<Camera>(
            [](Camera& c)
            {
                c.clearFlags = CameraClearFlags::SolidColor;
                c.backgroundColor = Color(1.0f, 0.0f, 0.0f);
            });
        // A white strip along the top of the canvas, and one along the bottom reaching far past
        // both its edges.
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        GameObject* top = GameObject::Create("Top", canvas);
        // The canvas is 720 units wide, so a unit is 203 / 720 = 0.28 pixels and the strip about
        // 28 pixels high.
        top->AddComponent<RectTransform>().Place({0.5f, 1.0f}, {720.0f, 100.0f});
        top->AddConfigured<Image>([](Image& image) { image.color = Color::White(); });
        GameObject* past = GameObject::Create("Past", canvas);
        // Placed by its lower right corner 700 units past the canvas edge, it runs from 720 + 700
        // - 2000 = -580 to 1420, so without clipping it would cover parts of both bars.
        past->AddComponent<RectTransform>().Place({1.0f, 0.0f}, {2000.0f, 100.0f}, {700.0f, 0.0f});
        past->AddConfigured<Image>([](Image& image) { image.color = Color::White(); });
    }

    // The rectangles stop a pixel or two short of the picture's sides, so rounding there does not
    // count. The red check covers rows 60 to 320, clear of the strips of some 28 pixels at top and
    // bottom.
    void ExpectPictureBetweenBars(const Picture& picture)
    {
        // A failed ASSERT returns from this helper, which skips the region checks when their
        // coordinates would mean nothing.
        ASSERT_EQ(picture.Width(), Width);
        ASSERT_EQ(Screen::Width(), PictureRight - PictureLeft);
        EXPECT_GT(picture.Share(0, 0, PictureLeft - 1, Height, IsBar), 0.99) << "left bar";
        EXPECT_GT(picture.Share(PictureRight + 1, 0, Width, Height, IsBar), 0.99) << "right bar";
        EXPECT_GT(picture.Share(PictureLeft + 2, 60, PictureRight - 2, Height - 40, IsRed), 0.99)
            << "the scene";
        EXPECT_GT(picture.Share(PictureLeft + 2, 2, PictureRight - 2, 24, IsWhite), 0.99)
            << "the UI's top strip";
        EXPECT_GT(picture.Share(PictureLeft + 2, Height - 24, PictureRight - 2, Height - 2, IsWhite), 0.99)
            << "the strip past the edge, inside the picture";
    }
};

TEST_F(SdlWindowLayoutTest, TheSceneAndTheUiFillThePictureAndNothingReachesTheBars)
{
    const Picture picture(Shoot());
    ASSERT_TRUE(picture.Loaded());
    ExpectPictureBetweenBars(picture);
}

TEST_F(SdlWindowLayoutTest, ALowerRenderingResolutionStillFillsThePictureAndOnlyIt)
{
    Screen::SetRenderHeightLimit(120);
    // 120 of 360 rows is a third. Without this check, a limit that had no effect would just repeat
    // the test above.
    ASSERT_LT(Screen::RenderScale(), 0.5f);
    const Picture picture(Shoot());
    ASSERT_TRUE(picture.Loaded());
    ExpectPictureBetweenBars(picture);
}

TEST_F(SdlWindowLayoutTest, ASizeAskedForOnceTheWindowIsOpenNeverResizesIt)
{
    Screen::SetResolution(480, 854, false); // what a phone's performance level would do
    // Gives the backend a chance to act on the request before the sizes are read.
    m_Backend->PollEvents();
    EXPECT_EQ(Screen::Layout().WindowSize(), glm::ivec2(Width, Height));
    EXPECT_EQ(Screen::Width(), PictureRight - PictureLeft);
    const Picture picture(Shoot());
    ASSERT_TRUE(picture.Loaded());
    ExpectPictureBetweenBars(picture);
}

TEST_F(SdlWindowLayoutTest, AnOffscreenWindowIsNotRememberedAsThePlayersWindow)
{
    Shoot();
    // A preference that is not stored reads as 0, and (0, 0) also differs from 640 x 360, so the
    // check holds with nothing remembered.
    const glm::ivec2 remembered{Preferences::GetInt("Window Width", 0), Preferences::GetInt("Window Height", 0)};
    EXPECT_NE(remembered, glm::ivec2(Width, Height)) << "a screenshot run keeps the player's window";
}

} // namespace
