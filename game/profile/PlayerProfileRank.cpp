/*
 * Derives the player's rank from the lifetime score, with thresholds that grow with the cube of
 * the rank's number. GetCurrentRank passes RankedScore to RankForScore, which searches the
 * thresholds of TargetScore. Nothing is stored here, so each call reflects the sign-in state and
 * save at that moment.
 */
#include "game/profile/PlayerProfileRank.h"
#include "engine/core/TextCase.h"

#include <array>
#include <cctype>
#include <cmath>

#include "game/core/GameManager.h"
#include "game/data/PlayerSceneStatDataController.h"

namespace Varnel::Profile
{

namespace
{
constexpr int ScorePerCubedRank = 250000;
constexpr std::array<const char*, PlayerProfileRank::RankCount> Names = {
    "Ensign", "Mercenary", "Lieutenant", "Captain", "Major", "Colonel", "Commander", "Admiral"};
} // namespace

int PlayerProfileRank::TargetScore(Ranks rank)
{
    // The cube is taken in single precision and rounded up, as the ranks were first tuned.
    const float value = static_cast<float>(static_cast<std::int32_t>(rank));
    // Mercenary needs 8 x 250,000 = 2,000,000 and Admiral 512 x 250,000 = 128,000,000, which still
    // fits an int.
    return static_cast<int>(std::ceil(value * value * value)) * ScorePerCubedRank;
}

PlayerProfileRank::Ranks PlayerProfileRank::RankForScore(long long score)
{
    // Finds the first threshold above the score and steps back one rank: 5,000,000 passes
    // 2,000,000 but not 6,750,000, so it gives Mercenary. Below 250,000 there is no rank to step
    // back to, and Ensign is returned.
    for (int value = 1; value <= RankCount; ++value)
    {
        if (score < TargetScore(static_cast<Ranks>(value)))
        {
            return static_cast<Ranks>(value == 1 ? 1 : value - 1);
        }
    }
    return Ranks::Admiral;
}

long long PlayerProfileRank::RankedScore()
{
    const GameManager* game = GameManager::Instance();
    if (!game || !game->IsSignedIn() || !game->Ready())
    {
        // Zero makes RankForScore answer Ensign.
        return 0;
    }
    return Data::PlayerSceneStatDataController::Instance().TotalScore();
}

PlayerProfileRank::Ranks PlayerProfileRank::GetCurrentRank()
{
    return RankForScore(RankedScore());
}

PlayerProfileRank::Ranks PlayerProfileRank::NextRank(Ranks rank)
{
    const auto value = static_cast<std::int32_t>(rank);
    return value >= RankCount ? Ranks::Admiral : static_cast<Ranks>(value + 1);
}

PlayerProfileRank::Ranks PlayerProfileRank::GetNextRank()
{
    return NextRank(GetCurrentRank());
}

std::string PlayerProfileRank::Name(Ranks rank)
{
    const auto value = static_cast<std::int32_t>(rank);
    // Ranks count from 1 and the table from 0, hence the shift.
    return value >= 1 && value <= RankCount ? Names[static_cast<std::size_t>(value - 1)]
                                            : std::to_string(value);
}

std::string PlayerProfileRank::ToUpperString(Ranks rank)
{
    return Engine::ToUpper(Name(rank));
}

} // namespace Varnel::Profile
