#pragma once

#include <concepts>
#include <string_view>
#include <type_traits>
#include <utility>

#include "game/data/MiscelleneousData.h"
#include "game/data/PlayerSaveData.h"

namespace Varnel::Data
{

// Self is the record or the const record, so that one list serves reading and writing.
template <typename Self, typename Record>
concept SaveRecordSelf = std::same_as<std::remove_const_t<Self>, Record>;

// The one place where the members of the save records are named. Visit calls
// visit(name, member) for each member in the order the members are written, under exactly
// the name each is written with. The writers, both readers and the validator walk these
// lists, so a member added here is written, read and checked everywhere at once. How a
// member is encoded follows from its type: float, int, string, optional string (null when
// empty), date, list, string map or a nested record.
//
// A member missing from a document keeps the value of a record made without arguments:
// the fresh values for the root record, a new entry's for the nested ones.
class SaveRecordMembers
{
public:
    template <SaveRecordSelf<ShipStatUpgrade> Self, typename Visitor>
    static void Visit(Self& upgrades, Visitor&& visit)
    {
        visit("Energy", upgrades.Energy);
        visit("Health", upgrades.Health);
        visit("Shield", upgrades.Shield);
        visit("Damage", upgrades.Damage);
    }

    template <SaveRecordSelf<ShipData> Self, typename Visitor> static void Visit(Self& ship, Visitor&& visit)
    {
        visit("id", ship.id);
        visit("upgrades", ship.upgrades);
        visit("shipMaterialIndex", ship.shipMaterialIndex);
    }

    template <SaveRecordSelf<LevelSceneSaveData> Self, typename Visitor>
    static void Visit(Self& scene, Visitor&& visit)
    {
        visit("sceneId", scene.sceneId);
        visit("highestLevelIndex", scene.highestLevelIndex);
        visit("m_stars", scene.m_stars);
        visit("m_score", scene.m_score);
    }

    template <SaveRecordSelf<InventoryItemSaveData> Self, typename Visitor>
    static void Visit(Self& item, Visitor&& visit)
    {
        visit("id", item.id);
        visit("quantity", item.quantity);
    }

    template <SaveRecordSelf<PlayerSaveData> Self, typename Visitor>
    static void Visit(Self& record, Visitor&& visit)
    {
        visit("Gems", record.Gems);
        visit("Coins", record.Coins);
        visit("CollectedAchievements", record.CollectedAchievements);
        visit("DaysOfConsecutivePlay", record.DaysOfConsecutivePlay);
        visit("LastPlayDate", record.LastPlayDate);
        visit("EnemiesDefeated", record.EnemiesDefeated);
        visit("DistanceTravelled", record.DistanceTravelled);
        visit("MarksmanHitMissions", record.MarksmanHitMissions);
        visit("LevelsWellSurvived", record.LevelsWellSurvived);
        visit("OwnedShips", record.OwnedShips);
        visit("SelectedShipID", record.SelectedShipID);
        visit("PlayedScenes", record.PlayedScenes);
        visit("BoosterPurchaseTime", record.BoosterPurchaseTime);
        visit("BoosterPurchaseMultiplier", record.BoosterPurchaseMultiplier);
        visit("Inventory", record.Inventory);
    }

    template <SaveRecordSelf<MiscelleneousData> Self, typename Visitor>
    static void Visit(Self& record, Visitor&& visit)
    {
        visit("MiscData", record.MiscData);
    }

    // A ship read back is made as a new entry is, so its colour index is reduced modulo 8
    // as well. Every reader calls this once a record's members are read.
    static void AfterRead(ShipData& ship)
    {
        ship = ShipData(std::move(ship.id), ship.upgrades, ship.shipMaterialIndex);
    }
    template <typename Record> static void AfterRead(Record&) {}

    struct IgnoreMember
    {
        template <typename T> void operator()(std::string_view, T&) const {}
    };
};

// A type with a member list above.
template <typename T>
concept SaveRecord = requires(T& record)
{
    SaveRecordMembers::Visit(record, SaveRecordMembers::IgnoreMember{});
};

} // namespace Varnel::Data
