#pragma once

#include <cstdint>
#include <string>

namespace Varnel::Profile
{

// The player's military rank, earned by the lifetime score.
class PlayerProfileRank
{
public:
    // There is no value 0.
    enum class Ranks : std::int32_t
    {
        Ensign = 1,
        Mercenary = 2,
        Lieutenant = 3,
        Captain = 4,
        Major = 5,
        Colonel = 6,
        Commander = 7,
        Admiral = 8,
    };
    static constexpr int RankCount = 8;

    // The lifetime score from which the rank is held: ceil(rank^3) x 250,000.
    static int TargetScore(Ranks rank);
    // Ensign below TargetScore(Mercenary), Admiral from TargetScore(Admiral) on.
    static Ranks RankForScore(long long score);
    // From the lifetime score while the player is signed in and the save is ready;
    // Ensign otherwise.
    static Ranks GetCurrentRank();
    // The rank after the current one; Admiral stays Admiral.
    static Ranks GetNextRank();
    static Ranks NextRank(Ranks rank);
    // "Mercenary", as the enumeration writes it; an unknown value as its number.
    static std::string Name(Ranks rank);
    // "MERCENARY".
    static std::string ToUpperString(Ranks rank);
    // The lifetime score the rank is computed from: the saved total while the player is
    // signed in and the save is ready, else 0.
    static long long RankedScore();
};

} // namespace Varnel::Profile
