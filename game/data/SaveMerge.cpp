/*
 * Joins two save records that may share an ancestor, and tells whether one of them already holds
 * the other's progress. Merge starts from a copy of one side and settles the members by kind:
 * amounts are added up as changes from base, results and upgrades take the maximum, choices go to
 * the side that changed them, and date pairs move as a whole. Lists are matched by id through
 * Find, with base entries looked up the same way, so an entry can lack a base even when the record
 * has one. Unresolved ties go to mine, so swapping the two sides can change the result.
 */
#include "game/data/SaveMerge.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>

namespace Varnel::Data
{
namespace
{

// The value of the side that changed it from base; mine when both did, or with no base.
template <typename T> const T& Changed(const T* base, const T& mine, const T& theirs)
{
    // When neither side changed the value, theirs equals base as well, so this branch is right for
    // that case too.
    if (base && mine == *base)
    {
        return theirs;
    }
    return mine;
}

// Base plus the changes of both sides; without base, the larger.
std::int64_t Sum(const std::int64_t* base, std::int64_t mine, std::int64_t theirs)
{
    // With base 10, mine 15 and theirs 12 this gives 17, the 5 and the 2 gained on top of 10.
    // Without base the shared part is unknown, and adding 15 and 12 would count it twice, so 15 is
    // taken.
    return base ? mine + theirs - *base : std::max(mine, theirs);
}

// Adds in 64 bits, since two large int values could overflow before the limit is applied. The
// result is also held at or above both inputs: with base 10, mine 4 and theirs 12 the sum is 6,
// but 12 is kept.
int Counter(const int* base, int mine, int theirs)
{
    const std::int64_t b = base ? *base : 0;
    const std::int64_t summed = Sum(base ? &b : nullptr, mine, theirs);
    const std::int64_t kept = std::max<std::int64_t>(summed, std::max(mine, theirs));
    return static_cast<int>(std::min<std::int64_t>(kept, std::numeric_limits<int>::max()));
}

// With base 100, mine 70 and theirs 120 the result is 90: 30 spent on one side, 20 earned on the
// other. Spending down to 40 and 30 from the same 100 sums to -30 and becomes 0. The sum is made
// in double so that it cannot overflow a float before it is clamped.
float Balance(const float* base, float mine, float theirs)
{
    if (!base)
    {
        return mine;
    }
    // Both sides spending the same coins would go below zero; the overdraft is forgiven.
    const double summed = static_cast<double>(mine) + theirs - *base;
    return static_cast<float>(
        std::clamp(summed, 0.0, static_cast<double>(std::numeric_limits<float>::max())));
}

// Days and date are compared and chosen together, so a merged streak never combines the day count
// of one side with the date of the other.
struct Streak
{
    int days;
    DateTime date;
    friend bool operator==(const Streak&, const Streak&) = default;
};

// The start and count of one purchase window, kept as a unit for the same reason as Streak.
struct BoosterWindow
{
    DateTime start;
    int count;
    friend bool operator==(const BoosterWindow&, const BoosterWindow&) = default;
};

// A pair both sides changed: the later date, the higher count on equal dates.
template <typename Pair, typename Date, typename Count>
Pair Later(const Pair* base, const Pair& mine, const Pair& theirs, Date date, Count count)
{
    // Both one-sided cases come before the date comparison, so a lone change wins even when it
    // moved the date back or lowered the count. Dates decide only when both sides differ from base
    // or there is none. The member pointers let one function serve both pair types.
    if (base && mine == *base)
    {
        return theirs;
    }
    if (base && theirs == *base)
    {
        return mine;
    }
    if (mine.*date != theirs.*date)
    {
        return mine.*date > theirs.*date ? mine : theirs;
    }
    return mine.*count >= theirs.*count ? mine : theirs;
}

// A null list counts as one without the id, so callers can pass a missing base straight through.
// The result points into the list and is valid only while that list is left unchanged. With
// repeated ids the first entry is found.
template <typename T, typename Key>
const T* Find(const std::vector<T>* list, const Key& key, std::string T::*id)
{
    if (!list)
    {
        return nullptr;
    }
    const auto it =
        std::find_if(list->begin(), list->end(), [&](const T& entry) { return entry.*id == key; });
    return it == list->end() ? nullptr : &*it;
}

// Every entry of mine (merged with theirs' entry of the same id) in mine's order, then the
// entries only theirs has.
template <typename T, typename Join>
std::vector<T> Union(const std::vector<T>* base, const std::vector<T>& mine, const std::vector<T>& theirs,
                     std::string T::*id, Join join)
{
    std::vector<T> merged;
    merged.reserve(mine.size() + theirs.size());
    for (const T& entry : mine)
    {
        const T* other = Find(&theirs, entry.*id, id);
        // The base entry may be null here even with a base record, when both sides added the same
        // id since; join has to accept that. An entry only mine has is copied without calling
        // join.
        merged.push_back(other ? join(Find(base, entry.*id, id), entry, *other) : entry);
    }
    for (const T& entry : theirs)
    {
        // Looks in mine rather than in merged, so entries already joined above are not added a
        // second time.
        if (!Find(&mine, entry.*id, id))
        {
            merged.push_back(entry);
        }
    }
    return merged;
}

// The lists may differ in length: {3, 1} and {2, 2, 1} give {3, 2, 1}. Past the end of the shorter
// list the other side's value is copied as it is, not compared with 0.
std::vector<int> BestPerLevel(const std::vector<int>& mine, const std::vector<int>& theirs)
{
    std::vector<int> best(std::max(mine.size(), theirs.size()), 0);
    for (std::size_t i = 0; i < best.size(); ++i)
    {
        const bool inMine = i < mine.size();
        const bool inTheirs = i < theirs.size();
        best[i] = inMine && inTheirs ? std::max(mine[i], theirs[i]) : (inMine ? mine[i] : theirs[i]);
    }
    return best;
}

// Base plays no part, because a maximum needs no ancestor; the parameter is there to fit the call
// Union makes.
LevelSceneSaveData JoinScene(const LevelSceneSaveData*, const LevelSceneSaveData& mine,
                             const LevelSceneSaveData& theirs)
{
    LevelSceneSaveData merged(mine.sceneId);
    merged.highestLevelIndex = std::max(mine.highestLevelIndex, theirs.highestLevelIndex);
    merged.m_stars = BestPerLevel(mine.m_stars, theirs.m_stars);
    merged.m_score = BestPerLevel(mine.m_score, theirs.m_score);
    return merged;
}

// Each stat is decided on its own, so the result can be stronger than either ship: Energy 3 and
// Health 1 joined with Energy 2 and Health 4 gives 3 and 4. The colour is a choice, not progress,
// and follows the side that changed it.
ShipData JoinShip(const ShipData* base, const ShipData& mine, const ShipData& theirs)
{
    ShipData merged = mine;
    merged.upgrades = ShipStatUpgrade(std::max(mine.upgrades.Energy, theirs.upgrades.Energy),
                                      std::max(mine.upgrades.Health, theirs.upgrades.Health),
                                      std::max(mine.upgrades.Shield, theirs.upgrades.Shield),
                                      std::max(mine.upgrades.Damage, theirs.upgrades.Damage));
    merged.shipMaterialIndex =
        Changed(base ? &base->shipMaterialIndex : nullptr, mine.shipMaterialIndex, theirs.shipMaterialIndex);
    return merged;
}

std::vector<InventoryItemSaveData> JoinInventory(const std::vector<InventoryItemSaveData>* base,
                                                 const std::vector<InventoryItemSaveData>& mine,
                                                 const std::vector<InventoryItemSaveData>& theirs)
{
    const auto count = [](const std::vector<InventoryItemSaveData>& list, const std::string& id)
    {
        const InventoryItemSaveData* item = Find(&list, id, &InventoryItemSaveData::id);
        // A missing item counts as 0, so using up or gaining an item is an ordinary change of
        // quantity.
        return item ? static_cast<std::int64_t>(item->quantity) : 0;
    };
    std::vector<InventoryItemSaveData> merged;
    const auto add = [&](const std::string& id)
    {
        // An id both sides hold is offered twice, once by each loop below, but may be added only
        // once.
        if (Find(&merged, id, &InventoryItemSaveData::id))
        {
            return;
        }
        // Base present without the item is a known count of 0, so 2 and 3 give 5. Only a missing
        // base record passes null, which gives the larger count, 3.
        const std::int64_t b = base ? count(*base, id) : 0;
        const std::int64_t quantity = Sum(base ? &b : nullptr, count(mine, id), count(theirs, id));
        // With base 5, mine 1 and theirs 2 the sum is -2: more was used than existed, and the item
        // is left out.
        if (quantity > 0)
        {
            InventoryItemSaveData& item = merged.emplace_back(id);
            item.quantity =
                static_cast<int>(std::min<std::int64_t>(quantity, std::numeric_limits<int>::max()));
        }
    };
    for (const InventoryItemSaveData& item : mine)
    {
        add(item.id);
    }
    for (const InventoryItemSaveData& item : theirs)
    {
        add(item.id);
    }
    return merged;
}

// As many of each id as the side that has it most often, mine's order first.
std::vector<std::string> JoinAchievements(const std::vector<std::string>& mine,
                                          const std::vector<std::string>& theirs)
{
    std::vector<std::string> merged = mine;
    // Holds, per id, how many more theirs has than mine. Mine {a, b} and theirs {a, a, c} leave a
    // at 1, b at -1 and c at 1, so one a and one c are appended. Negative counts add nothing, and
    // mine's surplus is already in merged.
    std::map<std::string, int> missing;
    for (const std::string& id : theirs)
    {
        ++missing[id];
    }
    for (const std::string& id : mine)
    {
        --missing[id];
    }
    for (const std::string& id : theirs)
    {
        if (missing[id] > 0)
        {
            merged.push_back(id);
            --missing[id];
        }
    }
    return merged;
}

// Only values above base count as gains, and a level base does not reach starts from 0. With base
// {3}, mine {3, 2} and theirs {3}, the second level is a gain theirs lacks, so the answer is
// false. A level still at 0 may be missing from theirs.
bool HoldsLevels(const std::vector<int>& theirs, const std::vector<int>* base, const std::vector<int>& mine)
{
    for (std::size_t i = 0; i < mine.size(); ++i)
    {
        const int before = base && i < base->size() ? (*base)[i] : 0;
        if (mine[i] > before && (i >= theirs.size() || theirs[i] < mine[i]))
        {
            return false;
        }
    }
    return true;
}

} // namespace

PlayerSaveData SaveMerge::Merge(const PlayerSaveData* base, const PlayerSaveData& mine,
                                const PlayerSaveData& theirs)
{
    // A record member without a line of its own below would silently keep mine's value.
    PlayerSaveData merged = mine;
    merged.Gems = Balance(base ? &base->Gems : nullptr, mine.Gems, theirs.Gems);
    merged.Coins = Balance(base ? &base->Coins : nullptr, mine.Coins, theirs.Coins);
    merged.CollectedAchievements = JoinAchievements(mine.CollectedAchievements, theirs.CollectedAchievements);

    // A named local, because Later takes base by pointer and the pair has to outlive the call.
    const Streak baseStreak = base ? Streak{base->DaysOfConsecutivePlay, base->LastPlayDate} : Streak{};
    const Streak streak =
        Later(base ? &baseStreak : nullptr, Streak{mine.DaysOfConsecutivePlay, mine.LastPlayDate},
              Streak{theirs.DaysOfConsecutivePlay, theirs.LastPlayDate}, &Streak::date, &Streak::days);
    merged.DaysOfConsecutivePlay = streak.days;
    merged.LastPlayDate = streak.date;

    merged.EnemiesDefeated =
        Counter(base ? &base->EnemiesDefeated : nullptr, mine.EnemiesDefeated, theirs.EnemiesDefeated);
    merged.DistanceTravelled =
        Counter(base ? &base->DistanceTravelled : nullptr, mine.DistanceTravelled, theirs.DistanceTravelled);
    merged.MarksmanHitMissions = Counter(base ? &base->MarksmanHitMissions : nullptr,
                                         mine.MarksmanHitMissions, theirs.MarksmanHitMissions);
    merged.LevelsWellSurvived = Counter(base ? &base->LevelsWellSurvived : nullptr, mine.LevelsWellSurvived,
                                        theirs.LevelsWellSurvived);

    merged.OwnedShips = Union(base ? &base->OwnedShips : nullptr, mine.OwnedShips, theirs.OwnedShips,
                              &ShipData::id, JoinShip);
    merged.SelectedShipID =
        Changed(base ? &base->SelectedShipID : nullptr, mine.SelectedShipID, theirs.SelectedShipID);
    merged.PlayedScenes = Union(base ? &base->PlayedScenes : nullptr, mine.PlayedScenes, theirs.PlayedScenes,
                                &LevelSceneSaveData::sceneId, JoinScene);

    const BoosterWindow baseWindow =
        base ? BoosterWindow{base->BoosterPurchaseTime, base->BoosterPurchaseMultiplier} : BoosterWindow{};
    const BoosterWindow window = Later(
        base ? &baseWindow : nullptr, BoosterWindow{mine.BoosterPurchaseTime, mine.BoosterPurchaseMultiplier},
        BoosterWindow{theirs.BoosterPurchaseTime, theirs.BoosterPurchaseMultiplier}, &BoosterWindow::start,
        &BoosterWindow::count);
    merged.BoosterPurchaseTime = window.start;
    merged.BoosterPurchaseMultiplier = window.count;

    merged.Inventory = JoinInventory(base ? &base->Inventory : nullptr, mine.Inventory, theirs.Inventory);
    return merged;
}

MiscelleneousData SaveMerge::Merge(const MiscelleneousData* base, const MiscelleneousData& mine,
                                   const MiscelleneousData& theirs)
{
    // Starting from theirs keeps the keys only theirs has; the loop then settles every key of
    // mine. A key dropped on one side therefore stays as long as the other side has it.
    MiscelleneousData merged = theirs;
    for (const auto& [key, value] : mine.MiscData)
    {
        const auto other = theirs.MiscData.find(key);
        const std::string* before = nullptr;
        if (base)
        {
            const auto it = base->MiscData.find(key);
            before = it == base->MiscData.end() ? nullptr : &it->second;
        }
        // Theirs wins only for a key mine left as it was in base: base "1", mine "1", theirs "2"
        // gives "2", while mine "3" stays "3". Without base, mine is kept.
        const bool mineUnchanged = before && *before == value;
        merged.MiscData[key] = other != theirs.MiscData.end() && mineUnchanged ? other->second : value;
    }
    return merged;
}

// Stops at the first gain theirs lacks. Something mine did not improve over base is no gain, so a
// lower value in theirs does not count against it there.
bool SaveMerge::HoldsGains(const PlayerSaveData& theirs, const PlayerSaveData& base,
                           const PlayerSaveData& mine)
{
    for (const LevelSceneSaveData& scene : mine.PlayedScenes)
    {
        const LevelSceneSaveData* before =
            Find(&base.PlayedScenes, scene.sceneId, &LevelSceneSaveData::sceneId);
        const LevelSceneSaveData* other =
            Find(&theirs.PlayedScenes, scene.sceneId, &LevelSceneSaveData::sceneId);
        const LevelSceneSaveData empty(scene.sceneId);
        // A scene theirs lacks is compared as a new, empty one, so the same level checks serve
        // both cases. The last condition catches a scene that is new in mine but has no results
        // yet, which those checks would let pass.
        const LevelSceneSaveData& held = other ? *other : empty;
        if ((scene.highestLevelIndex > (before ? before->highestLevelIndex : 0) &&
             held.highestLevelIndex < scene.highestLevelIndex) ||
            !HoldsLevels(held.m_stars, before ? &before->m_stars : nullptr, scene.m_stars) ||
            !HoldsLevels(held.m_score, before ? &before->m_score : nullptr, scene.m_score) ||
            (!other && !before))
        {
            return false;
        }
    }
    for (const ShipData& ship : mine.OwnedShips)
    {
        const ShipData* before = Find(&base.OwnedShips, ship.id, &ShipData::id);
        const ShipData* other = Find(&theirs.OwnedShips, ship.id, &ShipData::id);
        if (!other)
        {
            if (!before)
            {
                return false;
            }
            continue;
        }
        // For a ship that base lacks, upgrades are measured from zero.
        const ShipStatUpgrade from = before ? before->upgrades : ShipStatUpgrade{};
        const auto lost = [](float gained, float was, float held) { return gained > was && held < gained; };
        if (lost(ship.upgrades.Energy, from.Energy, other->upgrades.Energy) ||
            lost(ship.upgrades.Health, from.Health, other->upgrades.Health) ||
            lost(ship.upgrades.Shield, from.Shield, other->upgrades.Shield) ||
            lost(ship.upgrades.Damage, from.Damage, other->upgrades.Damage))
        {
            return false;
        }
    }
    const auto count = [](const std::vector<std::string>& list, const std::string& id)
    { return std::count(list.begin(), list.end(), id); };
    for (const std::string& id : mine.CollectedAchievements)
    {
        // Compares how often an id occurs, not just whether it does: two in mine, one in base and
        // one in theirs means a gain is missing.
        if (count(mine.CollectedAchievements, id) > count(base.CollectedAchievements, id) &&
            count(theirs.CollectedAchievements, id) < count(mine.CollectedAchievements, id))
        {
            return false;
        }
    }
    return true;
}

} // namespace Varnel::Data
