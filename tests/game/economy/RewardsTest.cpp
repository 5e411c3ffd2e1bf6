/*
 * Tests what a player receives from rewards: currency for a mission's score, a fixed amount, and
 * ships, either for a rank or singly. Receive() changes the player's record, paying currency
 * through the scene's MoneyManager, and the currency and rank rewards then announce a RewardGrant
 * on a static event that the fixture collects in m_Grants. The score and the rank come from
 * replaceable static functions, which have to be put back because they outlive a test. The rank
 * tests extend the same fixture with three ships the player does not own.
 */
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../levels/LevelCatalogueFixture.h"
#include "engine/core/GameObject.h"
#include "game/data/PlayerCurrencySaveDataController.h"
#include "game/data/PlayerShipDataController.h"
#include "game/economy/CurrencyReward.h"
#include "game/economy/LevelCurrencyReward.h"
#include "game/economy/MoneyManager.h"
#include "game/economy/PurchaseUnit.h"
#include "game/ships/RankUpReward.h"
#include "game/ships/ShipReward.h"
#include "game/ships/Ship.h"

namespace VarnelTest
{
namespace
{

using Varnel::RewardGrant;
using Varnel::Data::PlayerCurrencySaveDataController;
using Varnel::Data::PlayerShipDataController;

// A player whose save has been read (1,000 coins, 10 gems), the scene's money manager and
// every announcement of a reward kept; the mission's score is whatever the test says.
class RewardsTest : public LevelCatalogueFixture
{
protected:
    void SetUp() override
    {
        LevelCatalogueFixture::SetUp();
        m_Coins.type = Varnel::PurchaseUnit::Type::Coins;
        m_Gems.type = Varnel::PurchaseUnit::Type::Gems;
        m_Money = &Engine::GameObject::Create("Money")->AddComponent<Varnel::MoneyManager>();
        // Kept before the next line overwrites it, so that TearDown() can restore it.
        m_SavedScore = Varnel::LevelCurrencyReward::MissionScore;
        Varnel::LevelCurrencyReward::MissionScore = [this] { return m_Score; };
        // The second argument registers the fixture as owner, which lets RemoveOwner(this) take
        // off this listener later.
        Varnel::Rewardable::OnRewardGranted.Add(
            [this](const RewardGrant& grant) { m_Grants.push_back(grant); }, this);
        Frame();
    }
    void TearDown() override
    {
        // The listener and the score function both hold this fixture's address in static storage.
        // Left in place, they would be called by a later test's rewards after the fixture is
        // destroyed.
        Varnel::Rewardable::OnRewardGranted.RemoveOwner(this);
        Varnel::LevelCurrencyReward::MissionScore = m_SavedScore;
        LevelCatalogueFixture::TearDown();
    }

    // Reads the record directly, not through m_Money, so balances can still be checked once the
    // manager has been destroyed.
    static float Coins() { return PlayerCurrencySaveDataController::Instance().Coins(); }
    static float Gems() { return PlayerCurrencySaveDataController::Instance().Gems(); }

    Varnel::PurchaseUnit m_Coins;
    Varnel::PurchaseUnit m_Gems;
    Varnel::MoneyManager* m_Money = nullptr;
    // Empty means that no mission is running, which is different from a score of 0.
    std::optional<int> m_Score;
    std::vector<RewardGrant> m_Grants;

private:
    std::function<std::optional<int>()> m_SavedScore;
};

TEST_F(RewardsTest, TheLevelRewardPaysOneUnitPerWholeScoreFactor)
{
    Varnel::LevelCurrencyReward reward;
    reward.unit = &m_Coins;
    reward.rewardIcon = "coin";
    // The score is divided by the factor and the remainder dropped: 999 pays 0, 1,999 pays 1 and
    // 12,345 pays 12. The factor is not set here, so the cases also pin its default of 1,000. The
    // unit's word takes an S from 2 upwards, and the amount is grouped in thousands.
    const struct
    {
        std::optional<int> score;
        float paid;
        const char* text; // of the announcement; none when nothing is paid
    } cases[] = {
        {999, 0, nullptr},          {1000, 1, "+ 1 COIN"},     {1999, 1, "+ 1 COIN"},
        {2000, 2, "+ 2 COINS"},     {12345, 12, "+ 12 COINS"}, {1234567, 1234, "+ 1,234 COINS"},
        {std::nullopt, 0, nullptr}, // no mission running
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.score ? std::to_string(*c.score) : "no mission");
        m_Score = c.score;
        m_Grants.clear();
        // The balance carries over from case to case, so the payment is measured as a difference.
        const float before = Coins();
        reward.Receive();
        EXPECT_FLOAT_EQ(Coins() - before, c.paid);
        // Receive() writes the computed amount back into the reward. The last case follows one
        // that paid 1,234, so without a mission the amount has to return to 0.
        EXPECT_FLOAT_EQ(reward.amount, c.paid);
        // Fatal, because the lines below read the first element.
        ASSERT_EQ(m_Grants.size(), c.text ? 1u : 0u);
        if (c.text)
        {
            EXPECT_EQ(m_Grants[0].kind, RewardGrant::Kind::LevelCurrency);
            EXPECT_EQ(m_Grants[0].text, c.text);
            EXPECT_FLOAT_EQ(m_Grants[0].amount, c.paid);
            EXPECT_EQ(m_Grants[0].icon, "coin");
        }
    }
}

TEST_F(RewardsTest, AFixedRewardPaysItsAmountAndNothingWithoutAMoneyManager)
{
    Varnel::CurrencyReward gems;
    gems.unit = &m_Gems;
    gems.amount = 5.0f;
    gems.Receive();
    EXPECT_FLOAT_EQ(Gems(), 15.0f);
    ASSERT_EQ(m_Grants.size(), 1u);
    EXPECT_EQ(m_Grants[0].kind, RewardGrant::Kind::Currency);
    EXPECT_EQ(m_Grants[0].text, "+ 5 GEMS");
    EXPECT_EQ(m_Grants[0].unit, Varnel::PurchaseUnit::Type::Gems);

    // With the manager gone there is nothing to pay through: Receive() must leave the balance at
    // 15 and stay silent.
    Engine::GameObject::Destroy(&m_Money->GetGameObject());
    Frame();
    m_Grants.clear();
    gems.Receive();
    EXPECT_FLOAT_EQ(Gems(), 15.0f);
    EXPECT_TRUE(m_Grants.empty()) << "nothing paid, nothing shown";
}

// Three ships of the catalogue, of which the player owns none yet.
class RankUpRewardTest : public RewardsTest
{
protected:
    void SetUp() override
    {
        RewardsTest::SetUp();
        const char* const ids[] = {"sparrow", "bulwark", "kestrel"};
        for (std::size_t i = 0; i < m_Ships.size(); ++i)
        {
            m_Ships[i].id = ids[i];
            m_Ships[i].title = std::string(ids[i]) + " title";
            m_Ships[i].unit = &m_Coins;
            // The position in this list decides the rank that hands out the ship: the first
            // belongs to rank 2. The reward keeps addresses, which stay valid because a std::array
            // does not move its elements.
            m_Reward.shipRewards.push_back(&m_Ships[i]);
        }
    }

    static bool Owned(const Varnel::Ship& ship)
    {
        return PlayerShipDataController::Instance().Has(ship.SaveInfo());
    }
    static std::string Selected()
    {
        // No selection reads as empty text, so tests can compare without unwrapping the optional.
        return PlayerShipDataController::Instance().SelectedShipID().value_or("");
    }

    std::array<Varnel::Ship, 3> m_Ships;
    Varnel::RankUpReward m_Reward;
};

TEST_F(RankUpRewardTest, ANewRankHandsOutItsShipAndRanksPastTheListTheLastOne)
{
    m_Reward.ReceiveForRank(1); // Ensign has no ship
    EXPECT_TRUE(m_Grants.empty());
    EXPECT_FALSE(Owned(m_Ships[0]));

    // The list index is the rank less 2: rank 2 gives 0 and rank 3 gives 1. Rank 8 would give 6,
    // so it is held at the last index, 2. The announced rank and title are not held back and stay
    // those of rank 8.
    const struct
    {
        int rank;
        std::size_t ship;
        const char* title;
    } cases[] = {
        {2, 0, "MERCENARY"}, {3, 1, "LIEUTENANT"}, {8, 2, "ADMIRAL"}, // past a three-entry list
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.rank);
        m_Grants.clear();
        m_Reward.ReceiveForRank(c.rank);
        EXPECT_TRUE(Owned(m_Ships[c.ship]));
        EXPECT_EQ(Selected(), m_Ships[c.ship].id);
        ASSERT_EQ(m_Grants.size(), 1u);
        EXPECT_EQ(m_Grants[0].kind, RewardGrant::Kind::RankUp);
        EXPECT_EQ(m_Grants[0].rank, c.rank);
        EXPECT_EQ(m_Grants[0].title, c.title);
        EXPECT_EQ(m_Grants[0].ship, &m_Ships[c.ship]);
    }
}

TEST_F(RankUpRewardTest, AShipAlreadyOwnedIsSelectedAgainNotAddedTwice)
{
    m_Reward.ReceiveForRank(2);
    m_Reward.ReceiveForRank(3);
    // Confirms that the selection has moved away from "sparrow", so finding it selected again
    // below must come from the third call.
    ASSERT_EQ(Selected(), "bulwark");
    m_Reward.ReceiveForRank(2);
    EXPECT_EQ(Selected(), "sparrow");
    // Three calls but two different ships, so two entries.
    EXPECT_EQ(PlayerShipDataController::Instance().SaveData().OwnedShips.size(), 2u);
}

TEST_F(RankUpRewardTest, TheProfilesRankIsUsedWhenItIsRegistered)
{
    m_Reward.Receive();
    EXPECT_FALSE(Owned(m_Ships[0])) << "no rank known yet";
    const auto saved = Varnel::RankUpReward::CurrentRank;
    Varnel::RankUpReward::CurrentRank = [] { return 3; };
    m_Reward.Receive();
    // Put back straight after the call, since the function is static and other tests rely on no
    // rank being registered.
    Varnel::RankUpReward::CurrentRank = saved;
    EXPECT_TRUE(Owned(m_Ships[1]));
    EXPECT_FALSE(Owned(m_Ships[0])) << "a jump of ranks grants only the new rank's ship";
}

TEST_F(RankUpRewardTest, TheHangarCanAskWhichRankFreesAShip)
{
    Varnel::Ship other;
    other.id = "dragon";
    EXPECT_TRUE(m_Reward.HasShip(m_Ships[1]));
    EXPECT_FALSE(m_Reward.HasShip(other));
    // The reverse of the lookup in ReceiveForRank(): index 0 answers with the name of rank 2. A
    // ship outside the list gets an empty name, not that of the last rank.
    EXPECT_EQ(m_Reward.GetUnlockShipRankName(m_Ships[0]), "MERCENARY");
    EXPECT_EQ(m_Reward.GetUnlockShipRankName(m_Ships[1]), "LIEUTENANT");
    EXPECT_EQ(m_Reward.GetUnlockShipRankName(other), "");
}

TEST_F(RankUpRewardTest, AShipRewardGrantsItsShipWithoutAnAnnouncementOfItsOwn)
{
    Varnel::ShipReward reward;
    reward.ship = &m_Ships[2];
    reward.Receive();
    EXPECT_TRUE(Owned(m_Ships[2]));
    EXPECT_EQ(Selected(), "kestrel");
    // The ship becomes owned and selected as with a rank, but no grant is sent, so code that wants
    // to show it must announce it separately.
    EXPECT_TRUE(m_Grants.empty());
}

} // namespace
} // namespace VarnelTest
