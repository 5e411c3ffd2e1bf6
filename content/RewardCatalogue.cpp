/*
 * Loads currency rewards, the daily reward's settings and the rank-up ships in two phases. The
 * first reads and checks the whole file into local objects, so bad content returns false with the
 * daily reward, levels, result and owner untouched. The second copies the daily settings, points
 * levels at their rewards by id and moves the reward objects into the owner. Errors go through the
 * shared ContentReader, but unknown reward ids in levels and a missing ship library only give
 * warnings.
 */
#include "content/RewardCatalogue.h"

#include <memory>
#include <set>

#include "content/ContentLibrary.h"
#include "content/course/ContentReader.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "game/economy/Booster.h"
#include "game/economy/DailyReward.h"
#include "game/economy/InventoryLibrary.h"
#include "game/economy/LevelCurrencyReward.h"
#include "game/levels/LevelLibrary.h"
#include "game/levels/LevelScene.h"
#include "game/ships/RankUpReward.h"
#include "game/ships/Ship.h"
#include "game/ships/ShipLibrary.h"

namespace Varnel::Content
{

namespace
{

using Json = nlohmann::json;

// Rewards pay through deposits, which only coins and gems take.
bool ReadUnit(ContentReader& reader, const Json& node, const std::string& path, const InventoryLibrary& items,
              PurchaseUnit*& out)
{
    std::string name;
    if (!reader.Get(node, path, "unit", name))
    {
        return false;
    }
    out = items.DepositUnitNamed(name);
    return out != nullptr ||
           reader.Fail(path + ".unit", "\"" + name + "\" is not Coins or Gems of the item catalogue");
}

// A missing key is no error: `out` keeps the value it came in with, and that value must itself be
// above 0. A Score reward without "scorefactor" thus uses the default of LevelCurrencyReward.
bool ReadPositive(ContentReader& reader, const Json& node, const std::string& path, const char* key,
                  float& out)
{
    if (!reader.Optional(node, path, key, out))
    {
        return false;
    }
    return out > 0.0f || reader.Fail(path + "." + key, "must be above 0");
}

std::unique_ptr<CurrencyReward> ReadCurrencyReward(ContentReader& reader, const Json& node,
                                                   const std::string& path, const InventoryLibrary& items)
{
    std::string id;
    std::string kind;
    reader.Get(node, path, "id", id);
    reader.Get(node, path, "kind", kind);
    // One check covers both reads above, whose results are ignored.
    if (reader.Failed())
    {
        return nullptr;
    }
    std::unique_ptr<CurrencyReward> reward;
    if (kind == "Score")
    {
        auto level = std::make_unique<LevelCurrencyReward>();
        if (!ReadPositive(reader, node, path, "scorefactor", level->scorefactor))
        {
            return nullptr;
        }
        reward = std::move(level);
    }
    else if (kind == "Fixed")
    {
        reward = std::make_unique<CurrencyReward>();
        // Get makes the amount required, which ReadPositive alone would not. The second read of
        // the same key serves the range check, so an amount of 0 is refused.
        if (!reader.Get(node, path, "amount", reward->amount) ||
            !ReadPositive(reader, node, path, "amount", reward->amount))
        {
            return nullptr;
        }
    }
    else
    {
        reader.Fail(path + ".kind", "\"" + kind + "\" is not Score or Fixed");
        return nullptr;
    }
    if (id.empty())
    {
        reader.Fail(path + ".id", "empty");
        return nullptr;
    }
    if (!ReadUnit(reader, node, path, items, reward->unit) ||
        !reader.Optional(node, path, "rewardIcon", reward->rewardIcon))
    {
        return nullptr;
    }
    // The id becomes the object's name, by which Load finds duplicates and Resolve matches levels.
    reward->SetName(id);
    return reward;
}

// `emptyPool` is set only on success. An empty booster list is accepted here and reported by Load
// once the rank-up part has been read too.
bool ReadDaily(ContentReader& reader, const Json& node, const InventoryLibrary& items, DailyReward& daily,
               bool& emptyPool)
{
    const std::string path = "daily";
    if (!ReadUnit(reader, node, path, items, daily.unit) ||
        !reader.Optional(node, path, "rewardIcon", daily.rewardIcon) ||
        !ReadPositive(reader, node, path, "amountMultiplier", daily.amountMultiplier))
    {
        return false;
    }
    std::vector<std::string> ids;
    if (!reader.GetStrings(node, path, "boosters", ids))
    {
        return false;
    }
    daily.boosters.clear();
    for (std::size_t i = 0; i < ids.size(); ++i)
    {
        Booster* booster = items.FindBooster(ids[i]);
        if (!booster)
        {
            return reader.Fail(path + ".boosters[" + std::to_string(i) + "]",
                               "no booster \"" + ids[i] + "\" in the item catalogue");
        }
        // Order and repeats are kept, so an id given twice puts its booster into the pool twice.
        daily.boosters.push_back(booster);
    }
    emptyPool = daily.boosters.empty();
    return true;
}

bool ReadRankUp(ContentReader& reader, const Json& node, const ShipLibrary* ships, RankUpReward& rankUp)
{
    const std::string path = "rankUp";
    std::vector<std::string> ids;
    // Read before the test for ships, so a malformed list fails the load even when there is no
    // ship library to search.
    if (!reader.GetStrings(node, path, "shipRewards", ids))
    {
        return false;
    }
    if (!ships)
    {
        Engine::Log::Warning("The rank-up reward has no ships: the ship catalogue was not read");
        return true;
    }
    for (std::size_t i = 0; i < ids.size(); ++i)
    {
        Ship* found = nullptr;
        // The search does not stop at a match: if two ships share an id, the later one is taken.
        // Null entries are skipped.
        for (Ship* ship : ships->library)
        {
            if (ship && ship->id == ids[i])
            {
                found = ship;
            }
        }
        if (!found)
        {
            return reader.Fail(path + ".shipRewards[" + std::to_string(i) + "]",
                               "no ship \"" + ids[i] + "\" in the ship catalogue");
        }
        rankUp.shipRewards.push_back(found);
    }
    return true;
}

// Fills each level's completeRewards in the order of its completeRewardIds. The pointers stored
// are raw, so the rewards must go to an owner that outlives their use by the levels.
void Resolve(LevelLibrary& levels, const std::vector<std::unique_ptr<CurrencyReward>>& rewards)
{
    for (LevelScene* scene : levels.scenes)
    {
        if (!scene)
        {
            continue;
        }
        for (Level& level : scene->levels)
        {
            // Cleared so that a repeated load replaces the old pointers instead of adding to them.
            level.completeRewards.clear();
            for (const std::string& id : level.completeRewardIds)
            {
                Rewardable* found = nullptr;
                for (const auto& reward : rewards)
                {
                    if (reward->Name() == id)
                    {
                        found = reward.get();
                    }
                }
                if (found)
                {
                    level.completeRewards.push_back(found);
                }
                else
                {
                    // An unknown id is skipped: ids "a" and "b" with only "a" known leave one
                    // reward, so positions in the two lists need not agree.
                    Engine::Log::Warning("Unknown reward id '{}' in {}", id, scene->Id());
                }
            }
        }
    }
}

} // namespace

std::filesystem::path RewardCatalogue::DefaultFile()
{
    return Engine::Paths::ContentFolder() / "rewards.json";
}

bool RewardCatalogue::Load(ContentLibrary& owner, const std::filesystem::path& file,
                           const InventoryLibrary& items, const ShipLibrary* ships, LevelLibrary* levels,
                           DailyReward& daily, Built& built)
{
    ContentReader reader(file.string());
    Json root;
    if (!reader.ReadFile(root))
    {
        return false;
    }
    const Json* list = nullptr;
    if (!reader.GetArray(root, "", "currencyRewards", list))
    {
        return false;
    }
    // Everything is read before anything reaches the owner or the daily reward.
    std::vector<std::unique_ptr<CurrencyReward>> rewards;
    std::set<std::string> ids;
    for (std::size_t i = 0; i < list->size(); ++i)
    {
        const std::string path = "currencyRewards[" + std::to_string(i) + "]";
        std::unique_ptr<CurrencyReward> reward = ReadCurrencyReward(reader, (*list)[i], path, items);
        if (!reward)
        {
            return false;
        }
        // The `second` of insert is false for a name already present. Duplicates have to fail
        // because levels look rewards up by name alone.
        if (!ids.insert(reward->Name()).second)
        {
            return reader.Fail(path + ".id", "used by an earlier reward");
        }
        rewards.push_back(std::move(reward));
    }
    const Json* dailyNode = reader.Member(root, "", "daily");
    const Json* rankUpNode = reader.Member(root, "", "rankUp");
    if (!dailyNode || !rankUpNode)
    {
        return false;
    }
    DailyReward readDaily;
    bool emptyPool = false;
    auto rankUp = std::make_unique<RankUpReward>();
    if (!ReadDaily(reader, *dailyNode, items, readDaily, emptyPool) ||
        !ReadRankUp(reader, *rankUpNode, ships, *rankUp))
    {
        return false;
    }
    if (emptyPool)
    {
        Engine::Log::Error(
            "{}: daily.boosters: empty: every third day pays the day's currency instead of a booster",
            file.string());
    }
    // Only these four fields are copied, so the rest of the caller's object keeps its state.
    daily.unit = readDaily.unit;
    daily.rewardIcon = readDaily.rewardIcon;
    daily.amountMultiplier = readDaily.amountMultiplier;
    daily.boosters = readDaily.boosters;
    if (levels)
    {
        // Has to run before the moves below, which leave null pointers in `rewards`. The objects
        // keep their addresses when moved, so the levels' pointers still fit.
        Resolve(*levels, rewards);
    }
    // Starts from an empty result so that a reused Built does not keep pointers of an earlier
    // load.
    built = Built{};
    rankUp->SetName("Rank Up Reward");
    built.rankUp = &owner.Add(std::move(rankUp));
    for (auto& reward : rewards)
    {
        built.currencyRewards.push_back(&owner.Add(std::move(reward)));
    }
    return true;
}

} // namespace Varnel::Content
