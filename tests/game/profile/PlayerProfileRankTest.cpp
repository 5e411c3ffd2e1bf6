/*
 * Pins down the tables behind ranks and rewards: score to rank, rank to target and name, completed
 * share to family rank, and list position to reward. Most tests call the static functions or a
 * bare AchievementList directly and need no scene. The last one uses the profile fixture, because
 * the current rank also depends on the save and on being signed in.
 */
#include <gtest/gtest.h>

#include "ProfileFixture.h"
#include "game/data/PlayerSceneStatDataController.h"
#include "game/economy/PurchaseUnit.h"
#include "game/profile/AchievementList.h"
#include "game/profile/AchievementRanks.h"
#include "game/profile/PlayerProfileRank.h"

namespace VarnelTest
{
namespace
{

using Varnel::Profile::AchievementRanks;
using Varnel::Profile::PlayerProfileRank;
using Ranks = PlayerProfileRank::Ranks;

TEST(PlayerProfileRankTest, RanksChangeExactlyAtTheirTargetScores)
{
    // The rows sit on and just below the targets, where an off-by-one comparison would show.
    // Scores under the first target, even negative ones, still give Ensign, and anything past the
    // last gives Admiral. Five billion does not fit in 32 bits, so the score has to stay a long
    // long throughout.
    const struct
    {
        long long score;
        Ranks rank;
    } cases[] = {
        {0, Ranks::Ensign},
        {249'999, Ranks::Ensign},
        {250'000, Ranks::Ensign},
        {1'999'999, Ranks::Ensign},
        {2'000'000, Ranks::Mercenary},
        {6'749'999, Ranks::Mercenary},
        {6'750'000, Ranks::Lieutenant},
        {16'000'000, Ranks::Captain},
        {31'250'000, Ranks::Major},
        {54'000'000, Ranks::Colonel},
        {85'750'000, Ranks::Commander},
        {127'999'999, Ranks::Commander},
        {128'000'000, Ranks::Admiral},
        {5'000'000'000, Ranks::Admiral},
        {-5, Ranks::Ensign},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(PlayerProfileRank::RankForScore(c.score), c.rank) << c.score;
    }
}

TEST(PlayerProfileRankTest, TargetsAreTheCubedRankTimesAQuarterMillionAndNamesAreUpperCase)
{
    const int targets[] = {250'000,    2'000'000,  6'750'000,  16'000'000,
                           31'250'000, 54'000'000, 85'750'000, 128'000'000};
    const char* names[] = {"ENSIGN", "MERCENARY", "LIEUTENANT", "CAPTAIN",
                           "MAJOR",  "COLONEL",   "COMMANDER",  "ADMIRAL"};
    // Rank values start at 1 and the arrays at 0, hence the value - 1. Rank 3, for example, has
    // the target 27 * 250,000 = 6,750,000, found at index 2.
    for (int value = 1; value <= 8; ++value)
    {
        EXPECT_EQ(PlayerProfileRank::TargetScore(static_cast<Ranks>(value)), targets[value - 1]);
        EXPECT_EQ(PlayerProfileRank::ToUpperString(static_cast<Ranks>(value)), names[value - 1]);
    }
    EXPECT_EQ(PlayerProfileRank::NextRank(Ranks::Commander), Ranks::Admiral);
    // The highest rank is its own successor, so callers always get a valid rank back.
    EXPECT_EQ(PlayerProfileRank::NextRank(Ranks::Admiral), Ranks::Admiral);
    EXPECT_EQ(PlayerProfileRank::Name(Ranks::Mercenary), "Mercenary") << "the analytics spelling";
}

TEST(PlayerProfileRankTest, FamilyRankIsTheCompletedShareOnTenStepsRoundedHalfToEven)
{
    // The share is scaled to ten and rounded: 1 of 3 is 3.33 and gives step 3, NOVICE. An empty
    // family counts as no progress instead of dividing by zero, and 12 of 10 is held at the top
    // step.
    const struct
    {
        int completed;
        int total;
        const char* label;
    } cases[] = {
        {0, 10, "AMATEUR"}, {5, 10, "SKILLED"}, {10, 10, "LEGEND"}, {1, 4, "ROOKIE"}, // 2.5 -> 2
        {3, 4, "EXPERT"},                                                             // 7.5 -> 8
        {1, 3, "NOVICE"},   {0, 0, "AMATEUR"},  {12, 10, "LEGEND"},
    };
    for (const auto& c : cases)
    {
        const AchievementRanks rank =
            Varnel::Profile::AchievementRanksExtension::FromCompleted(c.completed, c.total);
        EXPECT_EQ(Varnel::Profile::AchievementRanksExtension::ToUpperString(rank), c.label)
            << c.completed << " of " << c.total;
    }
}

TEST(PlayerProfileRankTest, EntryRewardsAlternateCoinsAndGemsGrowingEveryOtherPosition)
{
    Varnel::Profile::AchievementList family;
    // The two units are told apart by address alone, so they need no content.
    Varnel::PurchaseUnit coins;
    Varnel::PurchaseUnit gems;
    family.coinReward = &coins;
    family.gemReward = &gems;
    const struct
    {
        int position;
        const Varnel::PurchaseUnit* unit;
        // Positions pair up, and both amounts grow with position / 2 + 1. Position 8 gives 5 * 500
        // = 2500 coins and position 9 gives 5 gems.
        int amount;
    } cases[] = {{0, &coins, 500}, {1, &gems, 1},     {2, &coins, 1000},
                 {3, &gems, 2},    {8, &coins, 2500}, {9, &gems, 5}};
    for (const auto& c : cases)
    {
        const auto reward = family.RewardAt(c.position);
        EXPECT_EQ(reward.unit, c.unit) << c.position;
        EXPECT_EQ(reward.amount, c.amount) << c.position;
    }
}

using CurrentRankTest = ProfileFixture;

TEST_F(CurrentRankTest, TheSavedTotalCountsOnlyWhileSignedIn)
{
    // Ten million lies between the Lieutenant target of 6,750,000 and the Captain target of
    // 16,000,000, so both the current and the next rank can be checked.
    Varnel::Data::PlayerSceneStatDataController::Instance().Update("scene", 0, 3, 10'000'000);
    Frames(30); // in the cloud before a sign-in reads the save again
    BuildScene(false);
    // The total is already saved at this point, so only the missing sign-in can explain Ensign
    // here.
    EXPECT_EQ(PlayerProfileRank::GetCurrentRank(), Ranks::Ensign) << "signed out";
    EXPECT_EQ(m_Profile->UserName(), "Guest");
    SignIn();
    EXPECT_EQ(PlayerProfileRank::GetCurrentRank(), Ranks::Lieutenant);
    EXPECT_EQ(PlayerProfileRank::GetNextRank(), Ranks::Captain);
    EXPECT_EQ(m_Profile->UserName(), "ace");
}

} // namespace
} // namespace VarnelTest
