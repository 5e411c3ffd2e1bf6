#include "game/data/SaveJson.h"

#include <cmath>
#include <functional>
#include <map>
#include <optional>

#include "game/data/LocalTime.h"
#include "game/data/SaveJsonFastReader.h"
#include "game/data/SaveJsonNumbers.h"
#include "game/data/SaveJsonWriter.h"
#include "game/data/Utf8.h"

namespace Varnel::Data
{

namespace
{

using Json = SaveJson::Json;

std::string EscapePointerToken(std::string_view key)
{
    std::string token;
    for (const char c : key)
    {
        if (c == '~')
        {
            token += "~0";
        }
        else if (c == '/')
        {
            token += "~1";
        }
        else
        {
            token += c;
        }
    }
    return token;
}

std::string Shortened(const Json& value)
{
    std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
    constexpr std::size_t limit = 60;
    if (text.size() > limit)
    {
        text = text.substr(0, limit) + "...";
    }
    return text;
}

// Reads values of the expected shape, recording a problem (with the member's path) for
// each one that is not.
class Reader
{
public:
    explicit Reader(std::vector<JsonProblem>& problems) : m_Problems(problems) {}

    bool Failed() const { return m_Failures > 0; }

    void Problem(const Json& value, std::string message)
    {
        ++m_Failures;
        m_Problems.push_back(JsonProblem{m_Path, Shortened(value), std::move(message), 0});
    }

    template <typename Read> void Member(const Json& object, std::string_view key, Read read)
    {
        const auto it = object.find(std::string(key));
        if (it == object.end())
        {
            return; // missing: the fresh value stays
        }
        Nested("/" + EscapePointerToken(key), [&] { read(*it); });
    }

    template <typename Body> void Nested(const std::string& token, Body body)
    {
        const std::size_t length = m_Path.size();
        m_Path += token;
        body();
        m_Path.resize(length);
    }

    bool Object(const Json& value)
    {
        if (value.is_object())
        {
            return true;
        }
        Problem(value, "expected an object");
        return false;
    }

    void Float(const Json& value, float& out)
    {
        if (!value.is_number())
        {
            Problem(value, "expected a number");
            return;
        }
        const std::optional<float> number = SaveJsonNumbers::ToFloat(value.get<double>());
        if (!number)
        {
            Problem(value, "out of range for a 32-bit float");
            return;
        }
        out = *number;
    }

    void Int(const Json& value, int& out)
    {
        std::optional<int> number;
        if (value.is_number_unsigned())
        {
            number = SaveJsonNumbers::ToInt(value.get<std::uint64_t>());
        }
        else if (value.is_number_integer())
        {
            number = SaveJsonNumbers::ToInt(value.get<std::int64_t>());
        }
        else if (value.is_number_float())
        {
            number = SaveJsonNumbers::ToInt(value.get<double>());
            if (!number)
            {
                Problem(value, "expected a 32-bit integer");
                return;
            }
        }
        else
        {
            Problem(value, "expected an integer");
            return;
        }
        if (!number)
        {
            Problem(value, "out of range for a 32-bit integer");
            return;
        }
        out = *number;
    }

    void String(const Json& value, std::string& out)
    {
        if (!value.is_string())
        {
            Problem(value, "expected a string");
            return;
        }
        // Binary formats do not check their texts; a record holds UTF-8 only.
        const std::string& text = value.get_ref<const std::string&>();
        if (!Utf8::IsValid({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}))
        {
            Problem(value, "not valid UTF-8");
            return;
        }
        out = text;
    }

    void OptionalString(const Json& value, std::optional<std::string>& out)
    {
        if (value.is_null())
        {
            out.reset();
            return;
        }
        std::string text;
        String(value, text);
        out = std::move(text);
    }

    void Date(const Json& value, DateTime& out)
    {
        if (!value.is_string())
        {
            Problem(value, "expected a date string");
            return;
        }
        const std::optional<DateTime> date = LocalTime::Parse(value.get_ref<const std::string&>());
        if (!date)
        {
            Problem(value, "not an ISO 8601 date and time");
            return;
        }
        out = *date;
    }

    // A null list reads as an empty one.
    template <typename T, typename ReadElement>
    void List(const Json& value, std::vector<T>& out, ReadElement readElement)
    {
        if (value.is_null())
        {
            out.clear();
            return;
        }
        if (!value.is_array())
        {
            Problem(value, "expected an array");
            return;
        }
        std::vector<T> elements;
        elements.reserve(value.size());
        for (std::size_t i = 0; i < value.size(); ++i)
        {
            Nested("/" + std::to_string(i), [&] { elements.push_back(readElement(value[i])); });
        }
        out = std::move(elements);
    }

private:
    std::vector<JsonProblem>& m_Problems;
    std::string m_Path;
    int m_Failures = 0;
};

ShipStatSystem::ShipStatUpgrade ReadUpgrades(Reader& reader, const Json& value)
{
    ShipStatSystem::ShipStatUpgrade upgrades;
    if (value.is_null() || !reader.Object(value))
    {
        return upgrades;
    }
    reader.Member(value, "Energy", [&](const Json& v) { reader.Float(v, upgrades.Energy); });
    reader.Member(value, "Health", [&](const Json& v) { reader.Float(v, upgrades.Health); });
    reader.Member(value, "Shield", [&](const Json& v) { reader.Float(v, upgrades.Shield); });
    reader.Member(value, "Damage", [&](const Json& v) { reader.Float(v, upgrades.Damage); });
    return upgrades;
}

ShipData ReadShip(Reader& reader, const Json& value)
{
    if (!reader.Object(value))
    {
        return {};
    }
    std::string id;
    int materialIndex = 0;
    reader.Member(value, "id", [&](const Json& v) { reader.String(v, id); });
    reader.Member(value, "shipMaterialIndex", [&](const Json& v) { reader.Int(v, materialIndex); });
    // Made like a new entry, so the colour index read back is reduced modulo 8 as well.
    ShipData ship(std::move(id), {}, materialIndex);
    reader.Member(value, "upgrades", [&](const Json& v) { ship.upgrades = ReadUpgrades(reader, v); });
    return ship;
}

LevelSceneSaveData ReadScene(Reader& reader, const Json& value)
{
    if (!reader.Object(value))
    {
        return {};
    }
    std::string sceneId;
    reader.Member(value, "sceneId", [&](const Json& v) { reader.String(v, sceneId); });
    LevelSceneSaveData scene(std::move(sceneId));
    const auto readInt = [&](const Json& v)
    {
        int number = 0;
        reader.Int(v, number);
        return number;
    };
    reader.Member(value, "highestLevelIndex", [&](const Json& v) { reader.Int(v, scene.highestLevelIndex); });
    reader.Member(value, "m_stars", [&](const Json& v) { reader.List(v, scene.m_stars, readInt); });
    reader.Member(value, "m_score", [&](const Json& v) { reader.List(v, scene.m_score, readInt); });
    return scene;
}

InventoryItemSaveData ReadItem(Reader& reader, const Json& value)
{
    if (!reader.Object(value))
    {
        return {};
    }
    std::string id;
    reader.Member(value, "id", [&](const Json& v) { reader.String(v, id); });
    InventoryItemSaveData item(std::move(id));
    reader.Member(value, "quantity", [&](const Json& v) { reader.Int(v, item.quantity); });
    return item;
}

void ReadRecord(Reader& reader, const Json& value, PlayerSaveData& record)
{
    if (!reader.Object(value))
    {
        return;
    }
    const auto readString = [&](const Json& v)
    {
        std::string text;
        reader.String(v, text);
        return text;
    };
    reader.Member(value, "Gems", [&](const Json& v) { reader.Float(v, record.Gems); });
    reader.Member(value, "Coins", [&](const Json& v) { reader.Float(v, record.Coins); });
    reader.Member(value, "CollectedAchievements",
                  [&](const Json& v) { reader.List(v, record.CollectedAchievements, readString); });
    reader.Member(value, "DaysOfConsecutivePlay",
                  [&](const Json& v) { reader.Int(v, record.DaysOfConsecutivePlay); });
    reader.Member(value, "LastPlayDate", [&](const Json& v) { reader.Date(v, record.LastPlayDate); });
    reader.Member(value, "EnemiesDefeated", [&](const Json& v) { reader.Int(v, record.EnemiesDefeated); });
    reader.Member(value, "DistanceTravelled",
                  [&](const Json& v) { reader.Int(v, record.DistanceTravelled); });
    reader.Member(value, "MarksmanHitMissions",
                  [&](const Json& v) { reader.Int(v, record.MarksmanHitMissions); });
    reader.Member(value, "LevelsWellSurvived",
                  [&](const Json& v) { reader.Int(v, record.LevelsWellSurvived); });
    reader.Member(value, "OwnedShips",
                  [&](const Json& v)
                  { reader.List(v, record.OwnedShips, [&](const Json& e) { return ReadShip(reader, e); }); });
    reader.Member(value, "SelectedShipID",
                  [&](const Json& v) { reader.OptionalString(v, record.SelectedShipID); });
    reader.Member(
        value, "PlayedScenes",
        [&](const Json& v)
        { reader.List(v, record.PlayedScenes, [&](const Json& e) { return ReadScene(reader, e); }); });
    reader.Member(value, "BoosterPurchaseTime",
                  [&](const Json& v) { reader.Date(v, record.BoosterPurchaseTime); });
    reader.Member(value, "BoosterPurchaseMultiplier",
                  [&](const Json& v) { reader.Int(v, record.BoosterPurchaseMultiplier); });
    reader.Member(value, "Inventory",
                  [&](const Json& v)
                  { reader.List(v, record.Inventory, [&](const Json& e) { return ReadItem(reader, e); }); });
}

void ReadRecord(Reader& reader, const Json& value, MiscelleneousData& record)
{
    if (!reader.Object(value))
    {
        return;
    }
    reader.Member(value, "MiscData",
                  [&](const Json& map)
                  {
                      if (map.is_null())
                      {
                          record.MiscData.clear();
                          return;
                      }
                      if (!reader.Object(map))
                      {
                          return;
                      }
                      for (const auto& item : map.items())
                      {
                          const std::string& key = item.key();
                          const Json& entry = item.value();
                          reader.Nested("/" + EscapePointerToken(key),
                                        [&]
                                        {
                                            std::string text;
                                            reader.String(entry, text);
                                            record.MiscData[key] = std::move(text);
                                        });
                      }
                  });
}

// Byte offsets of every value of a document that is known to be valid JSON, by JSON
// pointer. Only run to place problems for a reader of the report.
class ValueOffsets
{
public:
    explicit ValueOffsets(std::string_view text) : m_Text(text)
    {
        if (m_Text.starts_with("\xEF\xBB\xBF"))
        {
            m_Pos = 3;
        }
        Value("");
    }
    std::size_t At(const std::string& path) const
    {
        const auto it = m_Offsets.find(path);
        return it == m_Offsets.end() ? 0 : it->second;
    }

private:
    void SkipSpace()
    {
        while (m_Pos < m_Text.size() && (m_Text[m_Pos] == ' ' || m_Text[m_Pos] == '\t' ||
                                         m_Text[m_Pos] == '\n' || m_Text[m_Pos] == '\r'))
        {
            ++m_Pos;
        }
    }

    std::string_view StringToken()
    {
        const std::size_t start = m_Pos++;
        while (m_Pos < m_Text.size() && m_Text[m_Pos] != '"')
        {
            m_Pos += m_Text[m_Pos] == '\\' ? 2 : 1;
        }
        ++m_Pos;
        return m_Text.substr(start, m_Pos - start);
    }

    void Value(const std::string& path)
    {
        SkipSpace();
        if (m_Pos >= m_Text.size())
        {
            return;
        }
        m_Offsets[path] = m_Pos;
        const char c = m_Text[m_Pos];
        if (c == '{')
        {
            Container('}',
                      [&](std::size_t)
                      {
                          const std::string key = Json::parse(StringToken()).get<std::string>();
                          SkipSpace();
                          ++m_Pos; // ':'
                          Value(path + "/" + EscapePointerToken(key));
                      });
        }
        else if (c == '[')
        {
            Container(']', [&](std::size_t index) { Value(path + "/" + std::to_string(index)); });
        }
        else if (c == '"')
        {
            StringToken();
        }
        else
        {
            while (m_Pos < m_Text.size() &&
                   std::string_view(",]} \t\r\n").find(m_Text[m_Pos]) == std::string_view::npos)
            {
                ++m_Pos;
            }
        }
    }

    template <typename Element> void Container(char close, Element element)
    {
        ++m_Pos;
        SkipSpace();
        for (std::size_t index = 0; m_Pos < m_Text.size() && m_Text[m_Pos] != close; ++index)
        {
            element(index);
            SkipSpace();
            if (m_Pos < m_Text.size() && m_Text[m_Pos] == ',')
            {
                ++m_Pos;
                SkipSpace();
            }
        }
        ++m_Pos;
    }

    std::string_view m_Text;
    std::size_t m_Pos = 0;
    std::map<std::string, std::size_t> m_Offsets;
};

bool IsBlank(std::string_view text)
{
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

template <typename Record>
SaveJson::ReadResult ReadThroughDocument(std::string_view text, Record& out,
                                         std::vector<JsonProblem>* problems)
{
    if (IsBlank(text))
    {
        return SaveJson::ReadResult::Empty;
    }
    Json json;
    try
    {
        json = Json::parse(text);
    }
    catch (const Json::parse_error& error)
    {
        if (problems)
        {
            // nlohmann counts the byte after the offending one.
            const std::size_t position = error.byte > 0 ? error.byte - 1 : 0;
            problems->push_back(
                JsonProblem{"", "", "not valid JSON: " + std::string(error.what()), position});
        }
        return SaveJson::ReadResult::Failed;
    }
    catch (const Json::exception& error)
    {
        // A number too large for any type ("88E828") is reported as out of range, not as
        // a parse error; it is just as unreadable.
        if (problems)
        {
            problems->push_back(JsonProblem{"", "", "not valid JSON: " + std::string(error.what()), 0});
        }
        return SaveJson::ReadResult::Failed;
    }
    if (json.is_null())
    {
        return SaveJson::ReadResult::Empty;
    }
    Record record;
    std::vector<JsonProblem> found;
    if (!SaveJson::Decode(json, record, found))
    {
        if (problems)
        {
            const ValueOffsets offsets(text);
            for (JsonProblem& problem : found)
            {
                problem.position = offsets.At(problem.path);
                problems->push_back(std::move(problem));
            }
        }
        return SaveJson::ReadResult::Failed;
    }
    out = std::move(record);
    return SaveJson::ReadResult::Record;
}

template <typename Record>
SaveJson::ReadResult ReadText(std::string_view text, Record& out, std::vector<JsonProblem>* problems)
{
    if (IsBlank(text))
    {
        return SaveJson::ReadResult::Empty;
    }
    if (std::optional<Record> record = SaveJsonFastReader::Read<Record>(text))
    {
        out = std::move(*record);
        return SaveJson::ReadResult::Record;
    }
    return ReadThroughDocument(text, out, problems);
}

} // namespace

Json SaveJson::Float(float value)
{
    if (!std::isfinite(value))
    {
        return Json(nullptr);
    }
    return Json(SaveJsonNumbers::Widened(value));
}

Json SaveJson::Encode(const ShipStatSystem::ShipStatUpgrade& upgrades)
{
    Json json = Json::object();
    json["Energy"] = Float(upgrades.Energy);
    json["Health"] = Float(upgrades.Health);
    json["Shield"] = Float(upgrades.Shield);
    json["Damage"] = Float(upgrades.Damage);
    return json;
}

Json SaveJson::Encode(const ShipData& ship)
{
    Json json = Json::object();
    json["id"] = ship.id;
    json["upgrades"] = Encode(ship.upgrades);
    json["shipMaterialIndex"] = ship.shipMaterialIndex;
    return json;
}

Json SaveJson::Encode(const LevelSceneSaveData& scene)
{
    Json json = Json::object();
    json["sceneId"] = scene.sceneId;
    json["highestLevelIndex"] = scene.highestLevelIndex;
    json["m_stars"] = scene.m_stars;
    json["m_score"] = scene.m_score;
    return json;
}

Json SaveJson::Encode(const InventoryItemSaveData& item)
{
    Json json = Json::object();
    json["id"] = item.id;
    json["quantity"] = item.quantity;
    return json;
}

template <typename T> static Json EncodeList(const std::vector<T>& list)
{
    Json json = Json::array();
    for (const T& element : list)
    {
        json.push_back(SaveJson::Encode(element));
    }
    return json;
}

Json SaveJson::Encode(const PlayerSaveData& record)
{
    Json json = Json::object();
    json["Gems"] = Float(record.Gems);
    json["Coins"] = Float(record.Coins);
    json["CollectedAchievements"] = record.CollectedAchievements;
    json["DaysOfConsecutivePlay"] = record.DaysOfConsecutivePlay;
    json["LastPlayDate"] = LocalTime::Format(record.LastPlayDate);
    json["EnemiesDefeated"] = record.EnemiesDefeated;
    json["DistanceTravelled"] = record.DistanceTravelled;
    json["MarksmanHitMissions"] = record.MarksmanHitMissions;
    json["LevelsWellSurvived"] = record.LevelsWellSurvived;
    json["OwnedShips"] = EncodeList(record.OwnedShips);
    json["SelectedShipID"] = record.SelectedShipID ? Json(*record.SelectedShipID) : Json(nullptr);
    json["PlayedScenes"] = EncodeList(record.PlayedScenes);
    json["BoosterPurchaseTime"] = LocalTime::Format(record.BoosterPurchaseTime);
    json["BoosterPurchaseMultiplier"] = record.BoosterPurchaseMultiplier;
    json["Inventory"] = EncodeList(record.Inventory);
    return json;
}

Json SaveJson::Encode(const MiscelleneousData& record)
{
    Json map = Json::object();
    for (const auto& [key, value] : record.MiscData)
    {
        map[key] = value;
    }
    Json json = Json::object();
    json["MiscData"] = std::move(map);
    return json;
}

bool SaveJson::Decode(const Json& json, PlayerSaveData& out, std::vector<JsonProblem>& problems)
{
    Reader reader(problems);
    ReadRecord(reader, json, out);
    return !reader.Failed();
}

bool SaveJson::Decode(const Json& json, MiscelleneousData& out, std::vector<JsonProblem>& problems)
{
    Reader reader(problems);
    ReadRecord(reader, json, out);
    return !reader.Failed();
}

std::string SaveJson::Write(const PlayerSaveData& record)
{
    if (std::optional<std::string> text = SaveJsonWriter::Write(record))
    {
        return std::move(*text);
    }
    return Encode(record).dump(); // throws, naming the byte that is not UTF-8
}

std::string SaveJson::Write(const MiscelleneousData& record)
{
    if (std::optional<std::string> text = SaveJsonWriter::Write(record))
    {
        return std::move(*text);
    }
    return Encode(record).dump();
}

SaveJson::ReadResult SaveJson::Read(std::string_view text, PlayerSaveData& out,
                                    std::vector<JsonProblem>* problems)
{
    return ReadText(text, out, problems);
}

SaveJson::ReadResult SaveJson::Read(std::string_view text, MiscelleneousData& out,
                                    std::vector<JsonProblem>* problems)
{
    return ReadText(text, out, problems);
}

SaveJson::ReadResult SaveJson::ReadDocument(std::string_view text, PlayerSaveData& out,
                                            std::vector<JsonProblem>* problems)
{
    return ReadThroughDocument(text, out, problems);
}

SaveJson::ReadResult SaveJson::ReadDocument(std::string_view text, MiscelleneousData& out,
                                            std::vector<JsonProblem>* problems)
{
    return ReadThroughDocument(text, out, problems);
}

} // namespace Varnel::Data
