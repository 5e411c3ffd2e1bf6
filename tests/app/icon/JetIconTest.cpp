/*
 * Checks the drawn icon by sampling single pixels of the buffer that JetIcon::Render returns:
 * opacity at four sizes, then the contrast of jet and sky at one.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "app/icon/JetIcon.h"

namespace
{

using VarnelApp::JetIcon;

// Pixels lie row by row, four bytes each with alpha last. At size 16, pixel (8, 2) has its alpha
// at (2 * 16 + 8) * 4 + 3 = 163.
std::uint8_t Alpha(const std::vector<std::uint8_t>& pixels, int size, int x, int y)
{
    return pixels[(static_cast<std::size_t>(y) * size + x) * 4 + 3];
}

TEST(JetIconTest, ARoundBadgeOnATransparentSquareAtEverySize)
{
    for (int size : {16, 32, 64, 256})
    {
        const auto pixels = JetIcon::Render(size);
        ASSERT_EQ(pixels.size(), static_cast<std::size_t>(size) * size * 4) << size;
        EXPECT_EQ(Alpha(pixels, size, 0, 0), 0) << size;
        EXPECT_EQ(Alpha(pixels, size, size - 1, size - 1), 0) << size;
        EXPECT_EQ(Alpha(pixels, size, size / 2, size / 2), 255) << size;
        EXPECT_EQ(Alpha(pixels, size, size / 2, size / 8), 255) << size;
    }
}

TEST(JetIconTest, TheJetStandsOutOfTheSkyAlongTheMiddle)
{
    constexpr int Size = 64;
    const auto pixels = JetIcon::Render(Size);
    const auto at = [&](int x, int y, int channel) { return pixels[(y * Size + x) * 4 + channel]; };
    // The body in the middle is light grey (red close to blue); the sky to the side is blue.
    EXPECT_GT(at(Size / 2 - 1, Size / 2, 0), 200);
    // The bytes are promoted to int, so subtracting 60 cannot wrap round.
    EXPECT_LT(at(Size / 8, Size / 2, 0), at(Size / 8, Size / 2, 2) - 60);
    EXPECT_TRUE(JetIcon::Render(0).empty());
}

} // namespace
