#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/economy/Rewardable.h"

namespace Varnel
{

class Ship;

// Hands out the ship of a new profile rank. Ranks count from 1 (Ensign, which has no ship);
// entry i of shipRewards belongs to rank i + 2, and ranks past the list get its last entry.
class RankUpReward : public Rewardable
{
public:
    // The first rank that has a ship.
    static constexpr int FirstRewardedRank = 2;

    // Authored.
    std::vector<Ship*> shipRewards;

    // The profile's current rank, registered by the profile; without it Receive does nothing.
    inline static std::function<int()> CurrentRank;

    // ReceiveForRank with the profile's current rank.
    void Receive() override;
    // The entry point for a rank-up: announces the rank, then grants its ship (owned and
    // selected; an owned ship is only selected). Nothing below FirstRewardedRank. A jump of
    // several ranks grants only the new rank's ship.
    void ReceiveForRank(int rank);
    // Announces the rank of the last ReceiveForRank.
    void Show() override;

    // The ship handed out at that rank; none below FirstRewardedRank or with an empty list.
    Ship* ShipForRank(int rank) const;
    // Some entry has the ship's id.
    bool HasShip(const Ship& ship) const;
    // The upper-case name of the rank of the first entry with the ship's id ("LIEUTENANT");
    // empty when there is none. The hangar shows it as "Free when you reach {0}".
    std::string GetUnlockShipRankName(const Ship& ship) const;
    // "ENSIGN" ... "ADMIRAL"; empty outside the ranks.
    static std::string UpperRankName(int rank);

private:
    int m_Rank = 0;
};

} // namespace Varnel
