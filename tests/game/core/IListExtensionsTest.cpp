/*
 * Checks random picks and shuffling on lists: the exact error for each misuse, the range of the
 * bounded picks, and that a shuffle loses nothing. The random tests seed the shared generator
 * first, so their outcome repeats from run to run.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/core/Random.h"
#include "game/core/IListExtensions.h"

using Varnel::Utility::ArgumentOutOfRangeException;
using Varnel::Utility::IListExtensions;

namespace
{

// Passes only if the call throws this exception type with both texts equal. A call that returns is
// recorded as a failure; any other exception leaves the helper and fails the calling test.
template <typename Call> void ExpectArgumentError(Call call, const std::string& parameter, const std::string& message)
{
    try
    {
        call();
        ADD_FAILURE() << "no error for " << parameter;
    }
    catch (const ArgumentOutOfRangeException& error)
    {
        EXPECT_EQ(error.ParamName(), parameter);
        EXPECT_EQ(error.Message(), message);
    }
}

} // namespace

TEST(IListExtensionsTest, MisuseFailsWithTheFixedParameterTextsAndMessages)
{
    std::vector<int> empty;
    std::vector<int> one{7};
    ExpectArgumentError([&] { IListExtensions::RandomIndex(empty); }, "int IList.RandomIndex()", "The list is empty");
    ExpectArgumentError([&] { IListExtensions::RandomIndex(empty, 3); }, "int IList.RandomIndex(int)",
                        "The list is empty");
    // A lower bound of 2 needs at least three elements, and this list has one.
    ExpectArgumentError([&] { IListExtensions::RandomIndex(one, 2, 10); }, "int IList.RandomIndex(int, int)",
                        "The list is too short");
    ExpectArgumentError([&] { IListExtensions::RandomElement(empty); }, "IList.RandomElement()", "The list is empty");
    ExpectArgumentError([&] { IListExtensions::RandomElement(empty, 1); }, "IList.RandomElement(int)",
                        "The list is empty");
    ExpectArgumentError([&] { IListExtensions::RandomElement(empty, 0, 1); }, "IList.RandomElement(int, int)",
                        "The list is empty");
    // A non-empty list that is too short still fails, with the index call's text.
    ExpectArgumentError([&] { IListExtensions::RandomElement(one, 2, 10); }, "int IList.RandomIndex(int, int)",
                        "The list is too short");
}

TEST(IListExtensionsTest, BoundedIndicesStayInsideTheListAndTheBounds)
{
    Engine::Random::InitState(3);
    const std::vector<int> five{0, 1, 2, 3, 4};
    std::set<int> seen;
    for (int i = 0; i < 500; ++i)
    {
        // The upper bound of 10 is cut to the list's size, leaving 2, 3 and 4. With 500 draws,
        // missing one of three values is practically impossible, so the set can be compared
        // exactly.
        seen.insert(IListExtensions::RandomIndex(five, 2, 10));
        // The upper bound is exclusive: 3 itself must not come back.
        EXPECT_LT(IListExtensions::RandomIndex(five, 3), 3);
    }
    EXPECT_EQ(seen, (std::set<int>{2, 3, 4}));
}

TEST(IListExtensionsTest, ShuffleKeepsEveryElement)
{
    Engine::Random::InitState(11);
    std::vector<int> values{1, 2, 3, 4, 5, 6, 7, 8};
    IListExtensions::Shuffle(values);
    // Sorting a copy removes the order, so only lost or doubled elements can fail the comparison.
    std::vector<int> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    std::vector<int> single{9};
    IListExtensions::Shuffle(single);
    EXPECT_EQ(single, std::vector<int>{9});
}
