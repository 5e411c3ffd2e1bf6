#pragma once

#include <string>

#include "game/data/MiscelleneousData.h"
#include "game/data/PlayerSaveData.h"

namespace Varnel::Data
{

// Writes a save record's JSON text by its member list straight into one string, byte for
// byte the text that dumping SaveJson::Encode(record) gives: every value goes through
// nlohmann's own serializer, only the document around the values is never built.
class SaveJsonWriter
{
public:
    // Throws nlohmann's type_error, as the document's dump does, when a text of the record
    // is not valid UTF-8.
    static std::string Write(const PlayerSaveData& record);
    static std::string Write(const MiscelleneousData& record);
};

} // namespace Varnel::Data
