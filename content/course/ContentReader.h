#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Color.h"

namespace Varnel::Content
{

// Reads fields of a content file, logging "<file>: <field path>: <problem>" on the first
// bad one. Every Get returns false after a failure so a loader can stop at once.
class ContentReader
{
public:
    using Json = nlohmann::json;

    explicit ContentReader(std::string file) : m_File(std::move(file)) {}

    bool Failed() const { return m_Failed; }
    bool Fail(const std::string& field, const std::string& problem);

    // Reads and parses the reader's file; false, logged, when it cannot be opened or is
    // not valid JSON.
    bool ReadFile(Json& root);

    // A required member of `object`.
    const Json* Member(const Json& object, const std::string& path, const char* key);

    template <typename T> bool Get(const Json& object, const std::string& path, const char* key, T& out)
    {
        const Json* value = Member(object, path, key);
        if (!value)
        {
            return false;
        }
        const bool fits = std::is_same_v<T, bool>   ? value->is_boolean()
                          : std::is_arithmetic_v<T> ? value->is_number()
                                                    : value->is_string();
        if (!fits)
        {
            return Fail(path.empty() ? std::string(key) : path + "." + key, "wrong type");
        }
        out = value->get<T>();
        return true;
    }
    // Like Get, but a missing member keeps `out`.
    template <typename T> bool Optional(const Json& object, const std::string& path, const char* key, T& out)
    {
        return !object.contains(key) ? !m_Failed : Get(object, path, key, out);
    }
    // [r, g, b] or [r, g, b, a], each 0..1.
    bool GetColor(const Json& object, const std::string& path, const char* key, Engine::Color& out);
    bool GetArray(const Json& object, const std::string& path, const char* key, const Json*& out);
    // [min, max] with min <= max.
    bool GetRange(const Json& object, const std::string& path, const char* key, float& min, float& max);
    // [x, y, z].
    bool GetVector(const Json& object, const std::string& path, const char* key, float (&out)[3]);
    bool GetStrings(const Json& object, const std::string& path, const char* key,
                    std::vector<std::string>& out);

private:
    std::string m_File;
    bool m_Failed = false;
};

} // namespace Varnel::Content
