#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/data/JsonProblem.h"
#include "game/data/MiscelleneousData.h"
#include "game/data/PlayerSaveData.h"

namespace Varnel::Data
{

// The JSON form of the save records: compact, members in declaration order, 32-bit
// floats in their shortest round-trip form (whole numbers with ".0"), dates in local ISO
// 8601. Reading ignores unknown members and keeps fresh values for missing ones; a value
// of the wrong type is a problem, and any problem makes the whole read fail.
class SaveJson
{
public:
    using Json = nlohmann::ordered_json;

    enum class ReadResult
    {
        Record, // the document gave a record
        Empty,  // empty text or JSON null: no record, the caller takes a fresh one
        Failed  // not valid JSON or not a valid record; problems says why
    };

    static Json Float(float value);

    static Json Encode(const ShipStatUpgrade& upgrades);
    static Json Encode(const ShipData& ship);
    static Json Encode(const LevelSceneSaveData& scene);
    static Json Encode(const InventoryItemSaveData& item);
    static Json Encode(const PlayerSaveData& record);
    static Json Encode(const MiscelleneousData& record);

    // The compact text of Encode(record).dump(); the two records are streamed through
    // nlohmann's serializer without building the document. Throws nlohmann's type_error,
    // as dump() does, when a text of the record is not valid UTF-8.
    static std::string Write(const PlayerSaveData& record);
    static std::string Write(const MiscelleneousData& record);
    template <typename T> static std::string Write(const T& value) { return Encode(value).dump(); }

    // out is replaced only on Record. problems (may be null) receives every problem found,
    // with byte positions into text. A clean record is filled straight from the parser's
    // SAX events; anything else is read through the document, as ReadDocument does.
    static ReadResult Read(std::string_view text, PlayerSaveData& out,
                           std::vector<JsonProblem>* problems = nullptr);
    static ReadResult Read(std::string_view text, MiscelleneousData& out,
                           std::vector<JsonProblem>* problems = nullptr);

    // Read without the SAX reader: parses the whole document, then decodes it. Read gives
    // the same result and problems; this is what it is checked against.
    static ReadResult ReadDocument(std::string_view text, PlayerSaveData& out,
                                   std::vector<JsonProblem>* problems = nullptr);
    static ReadResult ReadDocument(std::string_view text, MiscelleneousData& out,
                                   std::vector<JsonProblem>* problems = nullptr);

    // Decoding of an already parsed document; problems carry paths but no positions.
    static bool Decode(const Json& json, PlayerSaveData& out, std::vector<JsonProblem>& problems);
    static bool Decode(const Json& json, MiscelleneousData& out, std::vector<JsonProblem>& problems);
};

} // namespace Varnel::Data
