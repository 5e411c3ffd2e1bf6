#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Varnel
{
class DailyReward;
class InventoryLibrary;
class LevelLibrary;
class RankUpReward;
class Rewardable;
class ShipLibrary;
} // namespace Varnel

namespace Varnel::Content
{

class ContentLibrary;

// The rewards of content/rewards.json: the currency rewards that levels name in their
// completeRewards, the daily reward's unit, multiplier and booster pool, and the ships of
// the rank-up reward.
class RewardCatalogue
{
public:
    struct Built
    {
        RankUpReward* rankUp = nullptr;
        std::vector<Rewardable*> currencyRewards; // in file order
    };

    static std::filesystem::path DefaultFile();

    // Reads the file: fills `daily`, adds the other rewards to `owner` and resolves the
    // completeRewards of every level of `levels` (may be none). Boosters are looked up in
    // `items`, ships in `ships` (may be none: the rank-up reward then has no ships). False
    // with a log line naming the file and the field on bad content; nothing is added or
    // changed then. A daily reward without boosters is logged the same way but kept: its
    // booster days pay the day's currency.
    static bool Load(ContentLibrary& owner, const std::filesystem::path& file, const InventoryLibrary& items,
                     const ShipLibrary* ships, LevelLibrary* levels, DailyReward& daily, Built& built);
};

} // namespace Varnel::Content
