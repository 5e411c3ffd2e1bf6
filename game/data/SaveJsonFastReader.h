#pragma once

#include <optional>
#include <string_view>

#include "game/data/MiscelleneousData.h"
#include "game/data/PlayerSaveData.h"

namespace Varnel::Data
{

// Fills a save record straight from nlohmann's SAX events, by the record's member list,
// instead of building the document first. It knows only clean records: at the first thing
// that is not plainly right (a syntax error, a value of the wrong kind or out of range, a
// known member or map key given twice, anything but an object at the top) it stops the
// parse, and the caller reads the text through the document, which names the problems.
class SaveJsonFastReader
{
public:
    // The record, or nothing when the text is not a clean one. A record given is the one
    // reading through the document gives. Record: PlayerSaveData or MiscelleneousData.
    template <typename Record> static std::optional<Record> Read(std::string_view text);
};

} // namespace Varnel::Data
