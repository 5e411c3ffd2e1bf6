#pragma once

#include <optional>
#include <type_traits>
#include <vector>

#include "game/data/SaveJson.h"

namespace Varnel::Data
{

// Turns a value of any kind the toolbox stores into JSON and back: the save records
// through SaveJson (with its float and date rules), 32-bit floats in their shortest
// form, anything else through nlohmann's own conversions.
class JsonValue
{
public:
    using Json = SaveJson::Json;

    template <typename T> static Json From(const T& value)
    {
        if constexpr (requires { SaveJson::Encode(value); })
        {
            return SaveJson::Encode(value);
        }
        else if constexpr (std::is_same_v<T, float>)
        {
            return SaveJson::Float(value);
        }
        else
        {
            return Json(value);
        }
    }

    // Nothing when the JSON does not hold a T.
    template <typename T> static std::optional<T> To(const Json& json)
    {
        if constexpr (requires(T & out, std::vector<JsonProblem> & problems) {
                          SaveJson::Decode(json, out, problems);
                      })
        {
            T value;
            std::vector<JsonProblem> problems;
            if (json.is_null() || !SaveJson::Decode(json, value, problems))
            {
                return std::nullopt;
            }
            return value;
        }
        else
        {
            try
            {
                return json.get<T>();
            }
            catch (const nlohmann::json::exception&)
            {
                return std::nullopt;
            }
        }
    }
};

} // namespace Varnel::Data
