// When the sky's image is shaded again: a still or slowly turning sky is copied, a turn of a
// pixel or more, a new look or a new size shades it again.
#include <cmath>
#include <limits>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/matrix.hpp>
#include <gtest/gtest.h>

#include "sdl/backend/OffscreenWindowFixture.h"

#include "engine/backend/sdl/SkyImage.h"

using namespace Engine;

namespace
{

constexpr int Width = 360;
constexpr int Height = 640;

// The sky of a level camera with a 60 degree view, the sky turned by `degrees` about the
// vertical and the sun `sunDegrees` to the right of straight ahead, a little up.
SkyUniforms Sky(float degrees, float sunDegrees = 10.0f)
{
    const glm::mat4 projection = glm::perspective(glm::radians(60.0f), float(Width) / Height, 0.3f, 2000.0f);
    const glm::mat4 turn = glm::rotate(glm::mat4(1.0f), glm::radians(degrees), glm::vec3(0.0f, 1.0f, 0.0f));
    SkyUniforms sky;
    sky.skyFromClip = turn * glm::inverse(projection);
    const float sun = glm::radians(sunDegrees);
    sky.sunDirection = glm::mat3(turn) * glm::normalize(glm::vec3(std::sin(sun), 0.2f, -std::cos(sun)));
    return sky;
}

TEST(SkyImageShiftTest, AStillSkyHasNotMovedAndATurnMovesItByItsPixels)
{
    EXPECT_FLOAT_EQ(SkyImage::ShiftInPixels(Sky(0.0f), Sky(0.0f), Width, Height), 0.0f);
    // 640 rows over 60 degrees: about 9 pixels a degree at the centre, more at the edges.
    struct Case
    {
        float degrees;
        float atLeast;
        float below;
    };
    for (const Case c : {Case{0.02f, 0.1f, 1.0f}, Case{1.0f, 9.0f, 16.0f}, Case{-1.0f, 9.0f, 16.0f}})
    {
        const float shift = SkyImage::ShiftInPixels(Sky(0.0f), Sky(c.degrees), Width, Height);
        EXPECT_GE(shift, c.atLeast) << c.degrees << " degrees";
        EXPECT_LT(shift, c.below) << c.degrees << " degrees";
    }
    // A sun that goes out of the view behind the camera is not a small move.
    EXPECT_EQ(SkyImage::ShiftInPixels(Sky(0.0f, 10.0f), Sky(0.0f, 180.0f), Width, Height),
              std::numeric_limits<float>::infinity());
}

class SkyImageTest : public VarnelTest::OffscreenWindowFixture<Width, Height>
{
};

TEST_F(SkyImageTest, OnlyAPixelsTurnANewLookOrANewSizeShadeTheImageAgain)
{
    SkyImage image;
    EXPECT_TRUE(image.NeedsShading(Sky(0.0f), Width, Height)) << "nothing shaded yet";
    ASSERT_TRUE(image.BeginShading(Sky(0.0f), Width, Height));
    EXPECT_FALSE(image.NeedsShading(Sky(0.0f), Width, Height));
    EXPECT_FALSE(image.NeedsShading(Sky(0.02f), Width, Height)) << "turned by a fraction of a pixel";
    EXPECT_TRUE(image.NeedsShading(Sky(0.5f), Width, Height)) << "turned by pixels";
    SkyUniforms tinted = Sky(0.0f);
    tinted.tint = glm::vec3(0.2f, 1.0f, 0.2f);
    EXPECT_TRUE(image.NeedsShading(tinted, Width, Height));
    SkyUniforms shaded = Sky(0.02f);
    shaded.worldShade = 0.5f;
    EXPECT_TRUE(image.NeedsShading(shaded, Width, Height)) << "a new look, even with a small turn";
    EXPECT_TRUE(image.NeedsShading(Sky(0.0f), Width / 2, Height));
    // Small turns add up: measured from what the image shows, not from the last frame.
    ASSERT_TRUE(image.BeginShading(Sky(0.0f), Width, Height));
    float degrees = 0.0f;
    int framesKept = 0;
    while (!image.NeedsShading(Sky(degrees + 0.02f), Width, Height) && framesKept < 100)
    {
        degrees += 0.02f;
        ++framesKept;
    }
    EXPECT_GT(framesKept, 0);
    EXPECT_LT(framesKept, 100);
}

} // namespace
