#include "platform/remote/RemoteSettings.h"

#include <fstream>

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
    return m_File.empty() ? Engine::Paths::DataFolder() / DefaultFileName : m_File;
}

float RemoteSettings::GetFloat(const std::string& key, float defaultValue) const
{
    const auto it = m_Values.find(key);
    return it != m_Values.end() && it->is_number() ? it->get<float>() : defaultValue;
}

int RemoteSettings::GetInt(const std::string& key, int defaultValue) const
{
    const auto it = m_Values.find(key);
    return it != m_Values.end() && it->is_number_integer() ? it->get<int>() : defaultValue;
}

void RemoteSettings::Refresh()
{
    Read();
    Updated.Raise();
}

bool RemoteSettings::CheckForChanges()
{
    if (m_Read && CurrentStamp() == m_Stamp)
    {
        return false;
    }
    Refresh();
    return true;
}

void RemoteSettings::StartWatching(double intervalRealSeconds)
{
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
            ScheduleCheck(interval, generation);
        },
        interval);
}

void RemoteSettings::Reset()
{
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
    stamp.time = std::filesystem::last_write_time(file, error);
    stamp.size = std::filesystem::file_size(file, error);
    return stamp;
}

void RemoteSettings::Read()
{
    m_Read = true;
    m_Stamp = CurrentStamp();
    m_Values = nlohmann::json::object();
    if (!m_Stamp.exists)
    {
        return;
    }
    std::ifstream in(File());
    nlohmann::json parsed = nlohmann::json::parse(in, nullptr, false);
    if (!parsed.is_object())
    {
        Engine::Log::Warning("Remote settings file {} is not a JSON object; using defaults", File().string());
        return;
    }
    m_Values = std::move(parsed);
}

} // namespace Platform
