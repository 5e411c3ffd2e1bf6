/*
 * Compares the identifier constants compiled into the game with the achievement configuration read
 * by the local games services. The first test walks both lists side by side and requires equal
 * counts, names and order, and that each id can be found. The second checks the structure of the
 * names and that the required steps rise from tier to tier. A change to either list therefore has
 * to be made in the other as well.
 */
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "game/services/GPGSIds.h"
#include "platform/services/AchievementCatalog.h"

namespace VarnelTest
{
namespace
{

using Varnel::GooglePlayGamesServices::GPGSIds;

// The constants and the local service's configuration must name the same things,
// or an increment reaches an achievement the service does not know.
TEST(GPGSIdsTest, EveryIdentifierIsConfiguredUnderItsName)
{
    std::string error;
    const auto catalog =
        Platform::AchievementCatalog::LoadFile(VARNEL_TEST_CONTENT_DIR "/achievements.json", error);
    ASSERT_TRUE(catalog) << error;
    // All holds the achievements first and the leaderboards after them. The sizes are checked with
    // assertions that stop the test, because the loop below indexes both catalog lists without
    // further checks.
    ASSERT_EQ(catalog->Achievements().size(), GPGSIds::AchievementCount);
    ASSERT_EQ(catalog->Leaderboards().size(), GPGSIds::All.size() - GPGSIds::AchievementCount);
    for (std::size_t i = 0; i < GPGSIds::All.size(); ++i)
    {
        const auto& named = GPGSIds::All[i];
        const bool achievement = i < GPGSIds::AchievementCount;
        // Past the achievements the index has to be shifted back: with 61 achievements, entry 61
        // of All is leaderboard 0.
        const std::string& name = achievement ? catalog->Achievements()[i].name
                                              : catalog->Leaderboards()[i - GPGSIds::AchievementCount].name;
        EXPECT_EQ(name, named.name) << "same order as the content";
        if (achievement)
        {
            ASSERT_NE(catalog->FindAchievement(named.id), nullptr) << named.name;
        }
        else
        {
            ASSERT_NE(catalog->FindLeaderboard(named.id), nullptr) << named.name;
        }
    }
}

TEST(GPGSIdsTest, TheSixFamiliesHaveTenTiersAndFirstTouchIsStandard)
{
    const char* tiers[] = {"amateur",     "rookie",   "novice", "junior",  "skilled",
                           "experienced", "seasoned", "expert", "veteran", "legendary"};
    const char* families[] = {"aviator", "expeditionist", "explorer", "marksman", "mercenary", "survivor"};
    // A set makes the lookup independent of order, so this test covers only which names exist and
    // leaves their order to the one above.
    std::set<std::string> names;
    for (const auto& named : GPGSIds::All)
    {
        names.insert(named.name);
    }
    for (const char* family : families)
    {
        for (const char* tier : tiers)
        {
            EXPECT_TRUE(names.count(std::string("achievement_") + tier + "_" + family))
                << tier << " " << family;
        }
    }
    // Six families of ten tiers make 60, and the standalone first touch achievement is the 61st.
    EXPECT_EQ(GPGSIds::AchievementCount, 61u);

    std::string error;
    const auto catalog =
        Platform::AchievementCatalog::LoadFile(VARNEL_TEST_CONTENT_DIR "/achievements.json", error);
    ASSERT_TRUE(catalog) << error;
    EXPECT_FALSE(catalog->FindAchievement(GPGSIds::achievement_first_touch)->IsIncremental());
    // Within a family the tiers unlock one after another.
    for (const char* family : families)
    {
        // Starts again at zero for each family, so the lowest tier needs at least one step and
        // each later one strictly more than the tier before it. Two tiers with equal steps would
        // fail, as they would unlock together.
        int previous = 0;
        for (const char* tier : tiers)
        {
            const std::string name = std::string("achievement_") + tier + "_" + family;
            for (const auto& entry : catalog->Achievements())
            {
                if (entry.name == name)
                {
                    EXPECT_GT(entry.description.totalSteps, previous) << name;
                    previous = entry.description.totalSteps;
                }
            }
        }
    }
}

} // namespace
} // namespace VarnelTest
