/*
 * Keeps typed settings in one static map that is filled from a JSON file on first use and written
 * back by Save. The getters, setters and key operations call EnsureLoaded first, so callers need
 * no explicit Load. Loading sorts JSON values into int, float or string; booleans, nulls, arrays
 * and objects are skipped and so disappear from the file when it is next rewritten. m_Dirty
 * records changes not yet on disk and lets Save return early when there are none.
 */
#include "engine/core/Preferences.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"

namespace Engine
{

namespace
{

// Whole numbers past what an int holds are taken at the nearest end, not cut to their low bits.
int ReadInt(const std::string& key, const nlohmann::json& value)
{
    constexpr int low = std::numeric_limits<int>::min();
    constexpr int high = std::numeric_limits<int>::max();
    // JSON reads every non-negative whole number as unsigned.
    const bool positive = value.is_number_unsigned();
    // The comparison is made in 64 bits before narrowing: 3000000000 arrives unsigned, exceeds
    // 2147483647 and becomes 2147483647, while -3000000000 takes the signed branch and becomes
    // -2147483648.
    const bool fits = positive ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(high)
                               : value.get<std::int64_t>() >= low;
    if (fits)
    {
        return static_cast<int>(value.get<std::int64_t>());
    }
    const int nearest = positive ? high : low;
    Log::Warning("Preference \"{}\" = {} is out of range; read as {}", key, value.dump(), nearest);
    return nearest;
}

// A number no float can hold reads as absent, so the key's default applies.
std::optional<float> ReadFloat(const std::string& key, const nlohmann::json& value)
{
    // Read as double first, so that 1e39 can be compared with the float limit of about 3.4e38
    // before the cast, which is undefined for values out of range.
    const double number = value.get<double>();
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max())
    {
        Log::Warning("Preference \"{}\" = {} is not a usable number; its default applies", key, value.dump());
        return std::nullopt;
    }
    return static_cast<float>(number);
}

} // namespace

std::filesystem::path Preferences::FilePath() { return Paths::ConfigFolder() / "preferences.json"; }

void Preferences::Load()
{
    // Calling Load again discards changes that were not saved.
    m_Values.clear();
    // Set before the file is opened, so a missing or unreadable file also counts as loaded and is
    // not tried again by every accessor.
    m_Loaded = true;
    m_Dirty = false;
    const auto path = FilePath();
    std::ifstream in(path, std::ios::binary);
    if (!in)
    {
        return; // first run: every key has its default
    }
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions turned off, malformed text comes back as a discarded value. Valid JSON whose
    // top level is not an object is refused as well, since it has no keys.
    const auto json = nlohmann::json::parse(text.str(), nullptr, false);
    if (json.is_discarded() || !json.is_object())
    {
        // The next Save replaces the file; the player's old settings stay readable beside it.
        const std::filesystem::path backup = path.string() + ".unreadable";
        std::error_code error;
        // The error_code overload reports failure without throwing, so a failed copy changes just
        // the log text. An earlier backup is overwritten.
        std::filesystem::copy_file(path, backup, std::filesystem::copy_options::overwrite_existing, error);
        Log::Warning("Preferences file {} is unreadable; using defaults ({})", path.string(),
                     error ? "no copy could be kept: " + error.message()
                           : "a copy is kept as " + backup.string());
        return;
    }
    for (const auto& [key, value] : json.items())
    {
        // The way a number is written picks its type: 5 is stored as an int, 5.0 as a float. A
        // whole number too large for 64 bits is parsed as floating point and takes the next
        // branch.
        if (value.is_number_integer())
        {
            m_Values[key] = ReadInt(key, value);
        }
        else if (value.is_number())
        {
            if (const std::optional<float> number = ReadFloat(key, value))
            {
                m_Values[key] = *number;
            }
        }
        else if (value.is_string())
        {
            m_Values[key] = value.get<std::string>();
        }
    }
}

void Preferences::EnsureLoaded()
{
    if (!m_Loaded)
    {
        Load();
    }
}

float Preferences::GetFloat(const std::string& key, float defaultValue)
{
    EnsureLoaded();
    const auto found = m_Values.find(key);
    if (found == m_Values.end())
    {
        return defaultValue;
    }
    if (const float* value = std::get_if<float>(&found->second))
    {
        return *value;
    }
    // A hand-edited 1 in place of 1.0 is loaded as an int, so it is converted here. Stored text
    // gives the default.
    if (const int* value = std::get_if<int>(&found->second))
    {
        return static_cast<float>(*value);
    }
    return defaultValue;
}

int Preferences::GetInt(const std::string& key, int defaultValue)
{
    EnsureLoaded();
    const auto found = m_Values.find(key);
    if (found == m_Values.end())
    {
        return defaultValue;
    }
    // Unlike GetFloat, this does not convert: a stored float, even 5.0, gives the default.
    if (const int* value = std::get_if<int>(&found->second))
    {
        return *value;
    }
    return defaultValue;
}

std::string Preferences::GetString(const std::string& key, const std::string& defaultValue)
{
    EnsureLoaded();
    const auto found = m_Values.find(key);
    if (found == m_Values.end())
    {
        return defaultValue;
    }
    if (const std::string* value = std::get_if<std::string>(&found->second))
    {
        return *value;
    }
    return defaultValue;
}

void Preferences::SetFloat(const std::string& key, float value)
{
    EnsureLoaded();
    // Assignment replaces the type along with the value, so a key that held an int or a string
    // holds a float from here on.
    m_Values[key] = value;
    m_Dirty = true;
}

void Preferences::SetInt(const std::string& key, int value)
{
    EnsureLoaded();
    m_Values[key] = value;
    m_Dirty = true;
}

void Preferences::SetString(const std::string& key, const std::string& value)
{
    EnsureLoaded();
    m_Values[key] = value;
    m_Dirty = true;
}

bool Preferences::HasKey(const std::string& key)
{
    EnsureLoaded();
    // True for a value of any type, so a getter of another type can still return its default for
    // this key.
    return m_Values.contains(key);
}

void Preferences::DeleteKey(const std::string& key)
{
    EnsureLoaded();
    // The erase stands first so that short-circuiting cannot skip it. Deleting an absent key keeps
    // the flag as it was.
    m_Dirty = m_Values.erase(key) > 0 || m_Dirty;
}

void Preferences::DeleteAll()
{
    // Loading must come before clearing; otherwise the next accessor would load the file and bring
    // the deleted keys back.
    EnsureLoaded();
    m_Values.clear();
    m_Dirty = true;
}

bool Preferences::Save()
{
    EnsureLoaded();
    if (!m_Dirty)
    {
        return true;
    }
    // Starts as an explicit object so that an empty map is written as {} and not as null, which
    // Load would refuse.
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    for (const auto& entry : m_Values)
    {
        const std::string& key = entry.first;
        // A float is widened to double: 0.1f is written as 0.10000000149011612 and reads back as
        // the same float. A NaN or infinity is written as null, which Load skips.
        std::visit([&json, &key](const auto& v) { json[key] = v; }, entry.second);
    }
    const auto path = FilePath();
    if (!Paths::EnsurePrivateFolder(path.parent_path()))
    {
        return false;
    }
    // Written beside the file and renamed over it, so a crash mid-write leaves the old file whole.
    const auto temporary = path.string() + ".tmp";
    {
        // The enclosing block closes the stream before the rename, as Windows can refuse to move a
        // file that is still open.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << json.dump(2) << '\n';
        // Flushing pushes buffered bytes out now, so a full disk shows in the stream state checked
        // next.
        out.flush();
        if (!out)
        {
            Log::Error("Cannot write preferences to {}", temporary);
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error)
    {
        Log::Error("Cannot replace preferences file {}: {}", path.string(), error.message());
        return false;
    }
    // Cleared only once the rename has succeeded; after a failure the changes stay pending and a
    // later Save tries again.
    m_Dirty = false;
    return true;
}

} // namespace Engine
