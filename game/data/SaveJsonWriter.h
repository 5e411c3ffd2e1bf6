#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/DateTime.h"
#include "game/data/MiscelleneousData.h"
#include "game/data/PlayerSaveData.h"

namespace Varnel::Data
{

// Writes a save record's JSON text straight into one string, byte for byte the text
// that dumping SaveJson::Encode(record) gives, without building the document first.
class SaveJsonWriter
{
public:
    // Nothing when a text of the record is not valid UTF-8: the document's dump refuses
    // those, and SaveJson::Write leaves that refusal to it.
    static std::optional<std::string> Write(const PlayerSaveData& record);
    static std::optional<std::string> Write(const MiscelleneousData& record);

private:
    explicit SaveJsonWriter(std::size_t capacity) { m_Text.reserve(capacity); }

    std::optional<std::string> Result();

    void Raw(std::string_view text) { m_Text.append(text); }
    void Float(float value);
    void Int(int value);
    void String(std::string_view text);
    void Date(DateTime time);
    template <typename T, typename WriteElement> void List(const std::vector<T>& list, WriteElement write);

    void Ship(const ShipData& ship);
    void Scene(const LevelSceneSaveData& scene);
    void Item(const InventoryItemSaveData& item);

    std::string m_Text;
    bool m_Valid = true;
};

} // namespace Varnel::Data
