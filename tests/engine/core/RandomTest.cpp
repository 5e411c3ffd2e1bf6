/*
 * Checks the bounds of the integer and float ranges, and that one seed gives one sequence.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"

using Engine::Random;

TEST(RandomTest, IntegerRangesExcludeTheUpperBoundAndReachEveryOtherValue)
{
    Random::InitState(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i)
    {
        const int value = Random::Range(0, 8);
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 8);
        seen.insert(value);
    }
    // With 2000 draws over eight values, a fair generator is all but certain to hit each.
    EXPECT_EQ(seen.size(), 8u);
    // An empty range gives its lower bound.
    EXPECT_EQ(Random::Range(5, 5), 5);
}

TEST(RandomTest, FloatRangesStayWithinBothBoundsAndTheSameSeedRepeats)
{
    Random::InitState(99);
    std::vector<float> first;
    for (int i = 0; i < 1000; ++i)
    {
        const float value = Random::Range(-2.0f, 3.0f);
        ASSERT_GE(value, -2.0f);
        ASSERT_LE(value, 3.0f);
        first.push_back(value);
    }
    // Seeding again restarts the sequence, so the floats must match exactly, not nearly.
    Random::InitState(99);
    for (float expected : first)
    {
        EXPECT_EQ(Random::Range(-2.0f, 3.0f), expected);
    }
}
