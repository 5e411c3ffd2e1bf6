/*
 * Turns a rank into a ship, announces it and completes its purchase without payment.
 * ReceiveForRank stores the rank, and Show builds the grant from that stored rank, so Show can be
 * called again later to repeat the announcement.
 */
#include "game/ships/RankUpReward.h"

#include "game/economy/RewardAnalytics.h"
#include "game/profile/PlayerProfileRank.h"
#include "game/ships/Ship.h"

namespace Varnel
{

void RankUpReward::Receive()
{
    if (CurrentRank)
    {
        ReceiveForRank(CurrentRank());
    }
}

void RankUpReward::ReceiveForRank(int rank)
{
    if (rank < FirstRewardedRank)
    {
        return;
    }
    m_Rank = rank;
    Show();
    // A rank whose entry is null is still announced, but nothing is granted.
    if (Ship* ship = ShipForRank(rank))
    {
        ship->CompletePurchase();
        RewardAnalytics::ReportItem("Rank-up reward", "Ship", ship->id, ship->title);
    }
}

void RankUpReward::Show()
{
    if (m_Rank < FirstRewardedRank)
    {
        return;
    }
    RewardGrant grant;
    grant.kind = RewardGrant::Kind::RankUp;
    grant.reward = this;
    grant.rank = m_Rank;
    grant.title = UpperRankName(m_Rank);
    if (const Ship* ship = ShipForRank(m_Rank))
    {
        grant.ship = ship;
        grant.text = ship->title;
    }
    OnRewardGranted.Raise(grant);
}

Ship* RankUpReward::ShipForRank(int rank) const
{
    if (rank < FirstRewardedRank || shipRewards.empty())
    {
        return nullptr;
    }
    // With three entries, rank 2 gives index 0, rank 4 gives 2 and rank 9 gives min(7, 2) = 2. The
    // guard above keeps both subtractions from going below zero.
    const std::size_t index =
        std::min(static_cast<std::size_t>(rank - FirstRewardedRank), shipRewards.size() - 1);
    return shipRewards[index];
}

bool RankUpReward::HasShip(const Ship& ship) const
{
    return std::any_of(shipRewards.begin(), shipRewards.end(),
                       [&ship](const Ship* entry) { return entry && entry->id == ship.id; });
}

std::string RankUpReward::GetUnlockShipRankName(const Ship& ship) const
{
    for (std::size_t i = 0; i < shipRewards.size(); ++i)
    {
        // Compared by id and stopped at the first match, so a ship listed at indexes 1 and 3
        // reports rank 3.
        if (shipRewards[i] && shipRewards[i]->id == ship.id)
        {
            return UpperRankName(static_cast<int>(i) + FirstRewardedRank);
        }
    }
    return {};
}

std::string RankUpReward::UpperRankName(int rank)
{
    using Profile::PlayerProfileRank;
    return rank >= 1 && rank <= PlayerProfileRank::RankCount
               ? PlayerProfileRank::ToUpperString(static_cast<PlayerProfileRank::Ranks>(rank))
               : std::string();
}

} // namespace Varnel
