/*
 * Pins the arithmetic helpers at the points where they differ from the plain C++ operators or
 * change format.
 */
#include <gtest/gtest.h>

#include "game/core/MathUtility.h"

using Varnel::Utility::MathUtility;

TEST(MathUtilityTest, ModIsNeverNegative)
{
    // C++ gives -7 % 3 as -1; adding the divisor once makes it 2.
    EXPECT_EQ(MathUtility::Mod(-7, 3), 2);
    EXPECT_EQ(MathUtility::Mod(-1, 5), 4);
    EXPECT_EQ(MathUtility::Mod(7, 3), 1);
    EXPECT_FLOAT_EQ(MathUtility::Mod(-0.5f, 2.0f), 1.5f);
    EXPECT_FLOAT_EQ(MathUtility::Mod(370.0f, 360.0f), 10.0f);
}

TEST(MathUtilityTest, FloorToNearestKeepsTheSignOfTheNumber)
{
    EXPECT_FLOAT_EQ(MathUtility::FloorToNearest(3725.0f, 3600), 3600.0f);
    // Rounds toward zero: -1.5 steps become -1, giving -5, where a true floor would give -10.
    EXPECT_FLOAT_EQ(MathUtility::FloorToNearest(-7.5f, 5), -5.0f);
    EXPECT_EQ(MathUtility::FloorToNearestInt(12.5f, 5), 10);
}

TEST(MathUtilityTest, TimeTextIsMinutesAndSecondsBelowAnHourAndHoursAbove)
{
    const std::pair<float, const char*> cases[] = {
        {0.0f, "00:00"}, {59.9f, "00:59"}, {75.0f, "01:15"}, {3599.0f, "59:59"},
        {3600.0f, "1:00:00"}, {3725.0f, "1:02:05"}, {36000.0f, "10:00:00"},
    };
    for (const auto& [seconds, text] : cases)
    {
        EXPECT_EQ(MathUtility::SecondsToTimeString(seconds), text) << seconds;
    }
}
