/*
 * Serves typed values from a JSON file held in memory and reloads them when the file's stamp
 * changes. StartWatching sets off a chain of dispatcher posts, each of which runs CheckForChanges
 * and then posts the next. A change leads to Refresh, which replaces the values before raising
 * Updated, so subscribers read the new ones. The watch generation ends chains that were stopped or
 * replaced.
 */
#include "platform/remote/RemoteSettings.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/MainThreadDispatcher.h"
#include "engine/core/Paths.h"

namespace Platform
{

namespace
{
constexpr const char* DefaultFileName = "remote-settings.json";
}

RemoteSettings& RemoteSettings::Instance()
{
    static RemoteSettings instance;
    return instance;
}

std::filesystem::path RemoteSettings::File() const
{
    // Worked out on each call, so the default path follows a change of data folder.
    return m_File.empty() ? Engine::Paths::DataFolder() / DefaultFileName : m_File;
}

// A number the type cannot hold is no value for it: the default applies, as it does for
// a missing key, rather than a float overflow or an int cut to its low bits.
float RemoteSettings::GetFloat(const std::string& key, float defaultValue) const
{
    const auto it = m_Values.find(key);
    if (it == m_Values.end() || !it->is_number())
    {
        return defaultValue;
    }
    const double value = it->get<double>();
    return std::isfinite(value) && std::fabs(value) <= std::numeric_limits<float>::max()
               ? static_cast<float>(value)
               : defaultValue;
}

int RemoteSettings::GetInt(const std::string& key, int defaultValue) const
{
    const auto it = m_Values.find(key);
    // Only whole JSON numbers count: 3 is accepted, while 3.0 is stored as floating point and
    // gives the default.
    if (it == m_Values.end() || !it->is_number_integer())
    {
        return defaultValue;
    }
    if (it->is_number_unsigned())
    {
        const auto value = it->get<std::uint64_t>();
        // The parser stores non-negative integers as unsigned, so they are compared in that type:
        // 3000000000 exceeds 2147483647 and gives the default.
        return value <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()) ? static_cast<int>(value)
                                                                                    : defaultValue;
    }
    const auto value = it->get<std::int64_t>();
    return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()
               ? static_cast<int>(value)
               : defaultValue;
}

void RemoteSettings::Refresh()
{
    Read();
    Updated.Raise();
}

bool RemoteSettings::CheckForChanges()
{
    // Before the first read there is no stamp to trust, so the file counts as changed even if it
    // is missing.
    if (m_Read && CurrentStamp() == m_Stamp)
    {
        return false;
    }
    Refresh();
    return true;
}

void RemoteSettings::StartWatching(double intervalRealSeconds)
{
    // The new generation retires any chain already running, so two never check side by side. The
    // first check comes after one interval, not at once.
    ScheduleCheck(intervalRealSeconds, ++m_WatchGeneration);
}

void RemoteSettings::ScheduleCheck(double interval, unsigned generation)
{
    Engine::MainThreadDispatcher::Instance().Post(
        [this, interval, generation]
        {
            if (generation != m_WatchGeneration)
            {
                return;
            }
            CheckForChanges();
            // If a subscriber stops the watch during the check, this still posts once more, and
            // that post ends at the generation test.
            ScheduleCheck(interval, generation);
        },
        interval);
}

void RemoteSettings::Reset()
{
    // Counted up, not set to zero, so a check still pending cannot match a later watch.
    ++m_WatchGeneration;
    m_File.clear();
    m_Values = nlohmann::json::object();
    m_Stamp = {};
    m_Read = false;
    Updated.Clear();
}

RemoteSettings::Stamp RemoteSettings::CurrentStamp() const
{
    std::error_code error;
    const std::filesystem::path file = File();
    Stamp stamp;
    stamp.exists = std::filesystem::exists(file, error);
    if (!stamp.exists)
    {
        return stamp;
    }
    // The error-code overloads keep a file that vanishes after the existence test from throwing.
    stamp.time = std::filesystem::last_write_time(file, error);
    stamp.size = std::filesystem::file_size(file, error);
    return stamp;
}

void RemoteSettings::Read()
{
    m_Read = true;
    // Stamped before reading: a write that lands during the read then differs from this stamp and
    // is picked up by the next check.
    m_Stamp = CurrentStamp();
    m_Values = nlohmann::json::object();
    if (!m_Stamp.exists)
    {
        return;
    }
    std::ifstream in(File());
    // With exceptions off, malformed text gives a discarded value, which fails the object test
    // below. The stamp is kept, so the same bad file is not read again on every check.
    nlohmann::json parsed = nlohmann::json::parse(in, nullptr, false);
    if (!parsed.is_object())
    {
        Engine::Log::Warning("Remote settings file {} is not a JSON object; using defaults", File().string());
        return;
    }
    m_Values = std::move(parsed);
}

} // namespace Platform
