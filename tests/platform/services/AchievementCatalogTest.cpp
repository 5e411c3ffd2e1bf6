/*
 * Parses achievement catalogues from JSON text and checks both the result and the error messages.
 * A good text keeps its entries in order and lets them be found by id, with achievements and
 * leaderboards looked up separately. A bad text gives no catalogue and fills the error string with
 * the place of the problem.
 */
#include <gtest/gtest.h>

#include "platform/services/AchievementCatalog.h"

namespace VarnelTest
{
namespace
{

using Platform::AchievementCatalog;

TEST(AchievementCatalogTest, ReadsAchievementsAndLeaderboardsInOrder)
{
    std::string error;
    const auto catalog = AchievementCatalog::Parse(R"({
        "achievements": [
            {"name": "a_one", "id": "ach.one", "title": "One", "description": "Do one.", "steps": 5},
            {"name": "a_two", "id": "ach.two", "title": "Two", "description": "Do two."}],
        "leaderboards": [{"name": "l_one", "id": "lb.one", "title": "Board"}]})",
                                                   "test", error);
    ASSERT_TRUE(catalog) << error;
    // Stops the test on a wrong count, since the next line reads an element by index.
    ASSERT_EQ(catalog->Achievements().size(), 2u);
    EXPECT_EQ(catalog->Achievements()[0].name, "a_one");
    EXPECT_EQ(catalog->FindAchievement("ach.one")->totalSteps, 5);
    EXPECT_FALSE(catalog->FindAchievement("ach.two")->IsIncremental())
        << "steps default to a standard achievement";
    EXPECT_EQ(catalog->FindLeaderboard("lb.one")->title, "Board");
    // The id exists, but as a leaderboard. A lookup in the wrong group gives null, as an unknown
    // id would.
    EXPECT_EQ(catalog->FindAchievement("lb.one"), nullptr);
}

TEST(AchievementCatalogTest, ProblemsNameTheSourceAndTheMember)
{
    struct Case
    {
        const char* json;
        const char* message;
    };
    // Each text has a single problem. A fault in an entry is reported by its path, counted from
    // zero, as in achievements[0].steps. The last case shows that ids are unique across both
    // lists: 'x' is used by an achievement and then again by a leaderboard.
    const Case cases[] = {
        {"[]", "test: not a JSON object"},
        {"{\"leaderboards\": []}", "test: achievements: expected an array"},
        {"{\"achievements\": []}", "test: leaderboards: expected an array"},
        {R"({"achievements": [{"name": "a", "title": "t", "description": "d"}], "leaderboards": []})",
         "achievements[0].id: expected a non-empty string"},
        {R"({"achievements": [{"name": "a", "id": "x", "title": "t", "description": "d", "steps": -1}],
             "leaderboards": []})",
         "achievements[0].steps: expected a whole number"},
        {R"({"achievements": [{"name": "a", "id": "x", "title": "t", "description": "d"}],
             "leaderboards": [{"name": "b", "id": "x", "title": "t"}]})",
         "leaderboards[0].id: 'x' appears twice"},
    };
    for (const Case& c : cases)
    {
        std::string error;
        EXPECT_FALSE(AchievementCatalog::Parse(c.json, "test", error)) << c.json;
        // Only part of the error has to match, because some of the expected messages leave out the
        // source name "test".
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

} // namespace
} // namespace VarnelTest
