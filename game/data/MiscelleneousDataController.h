#pragma once

#include <map>
#include <optional>
#include <string>

#include "game/data/DataControllerBase.h"
#include "game/data/JsonValue.h"
#include "game/data/MiscelleneousData.h"

namespace Varnel::Data
{

// A key-to-JSON-text map under the saved game "cstrsv6.dat". It does not load on its own:
// a user calls Load and waits for Ready.
class MiscelleneousDataController : public DataControllerBase<MiscelleneousDataController, MiscelleneousData>
{
public:
    std::map<std::string, std::string>& MiscData() { return SaveData().MiscData; }

    // Stores value as JSON text under key (replacing or adding), then saves.
    template <typename T> void SetEntry(const std::string& key, const T& value)
    {
        MiscData()[key] = JsonValue::From(value).dump();
        Save();
    }

    // Nothing when the key is absent or its text does not hold a T.
    template <typename T> std::optional<T> GetEntry(const std::string& key)
    {
        const auto it = MiscData().find(key);
        if (it == MiscData().end())
        {
            return std::nullopt;
        }
        const JsonValue::Json json = JsonValue::Json::parse(it->second, nullptr, false);
        if (json.is_discarded())
        {
            return std::nullopt;
        }
        return JsonValue::To<T>(json);
    }

private:
    friend class DataControllerBase<MiscelleneousDataController, MiscelleneousData>;
    MiscelleneousDataController() { saveFile = SystemStrings::MiscDataSaveFile; }
};

} // namespace Varnel::Data
