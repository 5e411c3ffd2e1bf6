#include "game/data/SaveJsonWriter.h"

#include <charconv>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "game/data/LocalTime.h"
#include "game/data/SaveJsonNumbers.h"
#include "game/data/Utf8.h"

namespace Varnel::Data
{

namespace
{

// A generous guess of the text's length, so that it is written without regrowing.
std::size_t Capacity(const PlayerSaveData& record)
{
    std::size_t size = 512;
    for (const std::string& id : record.CollectedAchievements)
    {
        size += id.size() + 8;
    }
    for (const ShipData& ship : record.OwnedShips)
    {
        size += ship.id.size() + 160;
    }
    for (const LevelSceneSaveData& scene : record.PlayedScenes)
    {
        size += scene.sceneId.size() + 64 + 12 * (scene.m_stars.size() + scene.m_score.size());
    }
    for (const InventoryItemSaveData& item : record.Inventory)
    {
        size += item.id.size() + 32;
    }
    return size;
}

std::size_t Capacity(const MiscelleneousData& record)
{
    std::size_t size = 32;
    for (const auto& [key, value] : record.MiscData)
    {
        size += key.size() + value.size() + 8;
    }
    return size;
}

} // namespace

template <typename T, typename WriteElement>
void SaveJsonWriter::List(const std::vector<T>& list, WriteElement write)
{
    m_Text += '[';
    for (std::size_t i = 0; i < list.size(); ++i)
    {
        if (i > 0)
        {
            m_Text += ',';
        }
        write(list[i]);
    }
    m_Text += ']';
}

std::optional<std::string> SaveJsonWriter::Write(const PlayerSaveData& record)
{
    SaveJsonWriter writer(Capacity(record));
    writer.Raw(R"({"Gems":)");
    writer.Float(record.Gems);
    writer.Raw(R"(,"Coins":)");
    writer.Float(record.Coins);
    writer.Raw(R"(,"CollectedAchievements":)");
    writer.List(record.CollectedAchievements, [&](const std::string& id) { writer.String(id); });
    writer.Raw(R"(,"DaysOfConsecutivePlay":)");
    writer.Int(record.DaysOfConsecutivePlay);
    writer.Raw(R"(,"LastPlayDate":)");
    writer.Date(record.LastPlayDate);
    writer.Raw(R"(,"EnemiesDefeated":)");
    writer.Int(record.EnemiesDefeated);
    writer.Raw(R"(,"DistanceTravelled":)");
    writer.Int(record.DistanceTravelled);
    writer.Raw(R"(,"MarksmanHitMissions":)");
    writer.Int(record.MarksmanHitMissions);
    writer.Raw(R"(,"LevelsWellSurvived":)");
    writer.Int(record.LevelsWellSurvived);
    writer.Raw(R"(,"OwnedShips":)");
    writer.List(record.OwnedShips, [&](const ShipData& ship) { writer.Ship(ship); });
    writer.Raw(R"(,"SelectedShipID":)");
    if (record.SelectedShipID)
    {
        writer.String(*record.SelectedShipID);
    }
    else
    {
        writer.Raw("null");
    }
    writer.Raw(R"(,"PlayedScenes":)");
    writer.List(record.PlayedScenes, [&](const LevelSceneSaveData& scene) { writer.Scene(scene); });
    writer.Raw(R"(,"BoosterPurchaseTime":)");
    writer.Date(record.BoosterPurchaseTime);
    writer.Raw(R"(,"BoosterPurchaseMultiplier":)");
    writer.Int(record.BoosterPurchaseMultiplier);
    writer.Raw(R"(,"Inventory":)");
    writer.List(record.Inventory, [&](const InventoryItemSaveData& item) { writer.Item(item); });
    writer.Raw("}");
    return writer.Result();
}

std::optional<std::string> SaveJsonWriter::Write(const MiscelleneousData& record)
{
    SaveJsonWriter writer(Capacity(record));
    writer.Raw(R"({"MiscData":{)");
    bool first = true;
    for (const auto& [key, value] : record.MiscData)
    {
        if (!first)
        {
            writer.Raw(",");
        }
        first = false;
        writer.String(key);
        writer.Raw(":");
        writer.String(value);
    }
    writer.Raw("}}");
    return writer.Result();
}

std::optional<std::string> SaveJsonWriter::Result()
{
    if (!m_Valid)
    {
        return std::nullopt;
    }
    return std::move(m_Text);
}

void SaveJsonWriter::Float(float value)
{
    if (!std::isfinite(value))
    {
        Raw("null");
        return;
    }
    // The routine the document's dump writes its doubles with, so the texts cannot differ.
    char buffer[64];
    const char* end =
        nlohmann::detail::to_chars(buffer, buffer + sizeof buffer, SaveJsonNumbers::Widened(value));
    Raw({buffer, static_cast<std::size_t>(end - buffer)});
}

void SaveJsonWriter::Int(int value)
{
    char buffer[16];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    Raw({buffer, static_cast<std::size_t>(written.ptr - buffer)});
}

// Escapes as the document's dump does (without ensure_ascii): the quotation mark, the
// backslash and the control characters, with the short forms where JSON has them and
// lower-case \u00xx otherwise; every other byte, DEL and UTF-8 included, as it is.
void SaveJsonWriter::String(std::string_view text)
{
    static constexpr char hex[] = "0123456789abcdef";
    bool ascii = true;
    std::size_t plain = 0; // start of the bytes not yet appended
    m_Text += '"';
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        const auto byte = static_cast<std::uint8_t>(text[i]);
        ascii = ascii && byte < 0x80;
        if (byte >= 0x20 && byte != '"' && byte != '\\')
        {
            continue;
        }
        m_Text.append(text.substr(plain, i - plain));
        plain = i + 1;
        switch (byte)
        {
        case '"':
            Raw("\\\"");
            break;
        case '\\':
            Raw("\\\\");
            break;
        case '\b':
            Raw("\\b");
            break;
        case '\t':
            Raw("\\t");
            break;
        case '\n':
            Raw("\\n");
            break;
        case '\f':
            Raw("\\f");
            break;
        case '\r':
            Raw("\\r");
            break;
        default:
        {
            const char escape[] = {'\\', 'u', '0', '0', hex[byte >> 4], hex[byte & 0xF]};
            Raw({escape, sizeof escape});
            break;
        }
        }
    }
    m_Text.append(text.substr(plain));
    m_Text += '"';
    if (!ascii && !Utf8::IsValid({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}))
    {
        m_Valid = false;
    }
}

void SaveJsonWriter::Date(DateTime time)
{
    String(LocalTime::Format(time));
}

void SaveJsonWriter::Ship(const ShipData& ship)
{
    Raw(R"({"id":)");
    String(ship.id);
    Raw(R"(,"upgrades":{"Energy":)");
    Float(ship.upgrades.Energy);
    Raw(R"(,"Health":)");
    Float(ship.upgrades.Health);
    Raw(R"(,"Shield":)");
    Float(ship.upgrades.Shield);
    Raw(R"(,"Damage":)");
    Float(ship.upgrades.Damage);
    Raw(R"(},"shipMaterialIndex":)");
    Int(ship.shipMaterialIndex);
    Raw("}");
}

void SaveJsonWriter::Scene(const LevelSceneSaveData& scene)
{
    Raw(R"({"sceneId":)");
    String(scene.sceneId);
    Raw(R"(,"highestLevelIndex":)");
    Int(scene.highestLevelIndex);
    Raw(R"(,"m_stars":)");
    List(scene.m_stars, [&](int stars) { Int(stars); });
    Raw(R"(,"m_score":)");
    List(scene.m_score, [&](int score) { Int(score); });
    Raw("}");
}

void SaveJsonWriter::Item(const InventoryItemSaveData& item)
{
    Raw(R"({"id":)");
    String(item.id);
    Raw(R"(,"quantity":)");
    Int(item.quantity);
    Raw("}");
}

} // namespace Varnel::Data
