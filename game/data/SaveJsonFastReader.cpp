#include "game/data/SaveJsonFastReader.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "game/data/JsonScanner.h"
#include "game/data/LocalTime.h"
#include "game/data/SaveJsonNumbers.h"

namespace Varnel::Data
{

namespace
{

// The members of each object of the record, named in the order of their enumerators.
enum class RecordMember
{
    Gems,
    Coins,
    CollectedAchievements,
    DaysOfConsecutivePlay,
    LastPlayDate,
    EnemiesDefeated,
    DistanceTravelled,
    MarksmanHitMissions,
    LevelsWellSurvived,
    OwnedShips,
    SelectedShipID,
    PlayedScenes,
    BoosterPurchaseTime,
    BoosterPurchaseMultiplier,
    Inventory
};
constexpr std::string_view recordMembers[] = {"Gems",
                                              "Coins",
                                              "CollectedAchievements",
                                              "DaysOfConsecutivePlay",
                                              "LastPlayDate",
                                              "EnemiesDefeated",
                                              "DistanceTravelled",
                                              "MarksmanHitMissions",
                                              "LevelsWellSurvived",
                                              "OwnedShips",
                                              "SelectedShipID",
                                              "PlayedScenes",
                                              "BoosterPurchaseTime",
                                              "BoosterPurchaseMultiplier",
                                              "Inventory"};

enum class ShipMember
{
    Id,
    Upgrades,
    ShipMaterialIndex
};
constexpr std::string_view shipMembers[] = {"id", "upgrades", "shipMaterialIndex"};

enum class UpgradeMember
{
    Energy,
    Health,
    Shield,
    Damage
};
constexpr std::string_view upgradeMembers[] = {"Energy", "Health", "Shield", "Damage"};

enum class SceneMember
{
    SceneId,
    HighestLevelIndex,
    Stars,
    Score
};
constexpr std::string_view sceneMembers[] = {"sceneId", "highestLevelIndex", "m_stars", "m_score"};

enum class ItemMember
{
    Id,
    Quantity
};
constexpr std::string_view itemMembers[] = {"id", "quantity"};

enum class MiscMember
{
    MiscData
};
constexpr std::string_view miscMembers[] = {"MiscData"};

// The record's shape over the scanner. Every read returns false at the first thing that
// is not plainly right.
class RecordReader
{
public:
    explicit RecordReader(std::string_view text) : m_Scanner(text) {}

    bool Read(PlayerSaveData& record) { return Record(record) && m_Scanner.AtEnd(); }
    bool Read(MiscelleneousData& record) { return Misc(record) && m_Scanner.AtEnd(); }

private:
    // Unknown members are skipped; a known one given twice is left to the document, which
    // keeps the last.
    template <typename Member, std::size_t N, typename ReadMember>
    bool Object(const std::string_view (&names)[N], ReadMember read)
    {
        std::uint32_t seen = 0;
        return m_Scanner.Object(
            [&](std::string_view key)
            {
                const auto index = static_cast<std::size_t>(std::find(names, names + N, key) - names);
                if (index == N)
                {
                    return m_Scanner.SkipValue();
                }
                const std::uint32_t bit = std::uint32_t{1} << index;
                if (seen & bit)
                {
                    return false;
                }
                seen |= bit;
                return read(static_cast<Member>(index));
            });
    }

    // A null list reads as an empty one.
    template <typename T, typename ReadElement> bool List(std::vector<T>& out, ReadElement read)
    {
        out.clear();
        if (m_Scanner.Null())
        {
            return true;
        }
        return m_Scanner.Array([&] { return read(out.emplace_back()); });
    }

    bool Float(float& out)
    {
        JsonScanner::Number number;
        if (!Number(number))
        {
            return false;
        }
        const std::optional<float> value = SaveJsonNumbers::ToFloat(number.AsDouble());
        out = value.value_or(out);
        return value.has_value();
    }

    bool Int(int& out)
    {
        JsonScanner::Number number;
        if (!Number(number))
        {
            return false;
        }
        std::optional<int> value;
        switch (number.kind)
        {
        case JsonScanner::Number::Kind::Unsigned:
            value = SaveJsonNumbers::ToInt(number.unsignedValue);
            break;
        case JsonScanner::Number::Kind::Integer:
            value = SaveJsonNumbers::ToInt(number.integerValue);
            break;
        case JsonScanner::Number::Kind::Float:
            value = SaveJsonNumbers::ToInt(number.floatValue);
            break;
        }
        out = value.value_or(out);
        return value.has_value();
    }

    bool Number(JsonScanner::Number& out)
    {
        const int c = m_Scanner.Peek();
        return (c == '-' || (c >= '0' && c <= '9')) && m_Scanner.ReadNumber(out);
    }

    bool Text(std::string& out)
    {
        std::string_view text;
        if (!m_Scanner.ReadString(text))
        {
            return false;
        }
        out.assign(text);
        return true;
    }

    bool OptionalText(std::optional<std::string>& out)
    {
        if (m_Scanner.Null())
        {
            out.reset();
            return true;
        }
        return Text(out.emplace());
    }

    bool Date(DateTime& out)
    {
        std::string_view text;
        if (!m_Scanner.ReadString(text))
        {
            return false;
        }
        const std::optional<DateTime> date = LocalTime::Parse(text);
        out = date.value_or(out);
        return date.has_value();
    }

    bool Record(PlayerSaveData& record);
    bool Ship(ShipData& ship);
    bool Upgrades(ShipStatSystem::ShipStatUpgrade& upgrades);
    bool Scene(LevelSceneSaveData& scene);
    bool Item(InventoryItemSaveData& item);
    bool Misc(MiscelleneousData& record);

    JsonScanner m_Scanner;
};

bool RecordReader::Record(PlayerSaveData& record)
{
    return Object<RecordMember>(
        recordMembers,
        [&](RecordMember member)
        {
            switch (member)
            {
            case RecordMember::Gems:
                return Float(record.Gems);
            case RecordMember::Coins:
                return Float(record.Coins);
            case RecordMember::CollectedAchievements:
                return List(record.CollectedAchievements, [&](std::string& id) { return Text(id); });
            case RecordMember::DaysOfConsecutivePlay:
                return Int(record.DaysOfConsecutivePlay);
            case RecordMember::LastPlayDate:
                return Date(record.LastPlayDate);
            case RecordMember::EnemiesDefeated:
                return Int(record.EnemiesDefeated);
            case RecordMember::DistanceTravelled:
                return Int(record.DistanceTravelled);
            case RecordMember::MarksmanHitMissions:
                return Int(record.MarksmanHitMissions);
            case RecordMember::LevelsWellSurvived:
                return Int(record.LevelsWellSurvived);
            case RecordMember::OwnedShips:
                return List(record.OwnedShips, [&](ShipData& ship) { return Ship(ship); });
            case RecordMember::SelectedShipID:
                return OptionalText(record.SelectedShipID);
            case RecordMember::PlayedScenes:
                return List(record.PlayedScenes, [&](LevelSceneSaveData& scene) { return Scene(scene); });
            case RecordMember::BoosterPurchaseTime:
                return Date(record.BoosterPurchaseTime);
            case RecordMember::BoosterPurchaseMultiplier:
                return Int(record.BoosterPurchaseMultiplier);
            case RecordMember::Inventory:
                return List(record.Inventory, [&](InventoryItemSaveData& item) { return Item(item); });
            }
            return false;
        });
}

bool RecordReader::Ship(ShipData& ship)
{
    std::string id;
    ShipStatSystem::ShipStatUpgrade upgrades;
    int materialIndex = 0;
    const bool read = Object<ShipMember>(shipMembers,
                                         [&](ShipMember member)
                                         {
                                             switch (member)
                                             {
                                             case ShipMember::Id:
                                                 return Text(id);
                                             case ShipMember::Upgrades:
                                                 return Upgrades(upgrades);
                                             case ShipMember::ShipMaterialIndex:
                                                 return Int(materialIndex);
                                             }
                                             return false;
                                         });
    // Made like a new entry, so the colour index read back is reduced as a new one's is.
    ship = ShipData(std::move(id), upgrades, materialIndex);
    return read;
}

// Null upgrades are none.
bool RecordReader::Upgrades(ShipStatSystem::ShipStatUpgrade& upgrades)
{
    upgrades = {};
    if (m_Scanner.Null())
    {
        return true;
    }
    return Object<UpgradeMember>(upgradeMembers,
                                 [&](UpgradeMember member)
                                 {
                                     switch (member)
                                     {
                                     case UpgradeMember::Energy:
                                         return Float(upgrades.Energy);
                                     case UpgradeMember::Health:
                                         return Float(upgrades.Health);
                                     case UpgradeMember::Shield:
                                         return Float(upgrades.Shield);
                                     case UpgradeMember::Damage:
                                         return Float(upgrades.Damage);
                                     }
                                     return false;
                                 });
}

bool RecordReader::Scene(LevelSceneSaveData& scene)
{
    const auto readInt = [&](int& value) { return Int(value); };
    return Object<SceneMember>(sceneMembers,
                               [&](SceneMember member)
                               {
                                   switch (member)
                                   {
                                   case SceneMember::SceneId:
                                       return Text(scene.sceneId);
                                   case SceneMember::HighestLevelIndex:
                                       return Int(scene.highestLevelIndex);
                                   case SceneMember::Stars:
                                       return List(scene.m_stars, readInt);
                                   case SceneMember::Score:
                                       return List(scene.m_score, readInt);
                                   }
                                   return false;
                               });
}

bool RecordReader::Item(InventoryItemSaveData& item)
{
    return Object<ItemMember>(itemMembers,
                              [&](ItemMember member)
                              {
                                  switch (member)
                                  {
                                  case ItemMember::Id:
                                      return Text(item.id);
                                  case ItemMember::Quantity:
                                      return Int(item.quantity);
                                  }
                                  return false;
                              });
}

bool RecordReader::Misc(MiscelleneousData& record)
{
    return Object<MiscMember>(miscMembers,
                              [&](MiscMember)
                              {
                                  record.MiscData.clear();
                                  if (m_Scanner.Null())
                                  {
                                      return true;
                                  }
                                  // Any key is an entry; one given twice is left to the document.
                                  return m_Scanner.Object(
                                      [&](std::string_view key)
                                      {
                                          const auto [entry, added] =
                                              record.MiscData.try_emplace(std::string(key));
                                          return added && Text(entry->second);
                                      });
                              });
}

} // namespace

template <typename Record> std::optional<Record> SaveJsonFastReader::Read(std::string_view text)
{
    Record record;
    if (!RecordReader(text).Read(record))
    {
        return std::nullopt;
    }
    return record;
}

template std::optional<PlayerSaveData> SaveJsonFastReader::Read(std::string_view text);
template std::optional<MiscelleneousData> SaveJsonFastReader::Read(std::string_view text);

} // namespace Varnel::Data
