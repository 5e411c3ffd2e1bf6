#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Event.h"

namespace Platform
{

// Stand-in for a remote-settings service: float and integer values by key, taken from a
// JSON object in a file of the data folder ("remote-settings.json" by default). The file
// is watched: when its modification time or size changes it is re-read and Updated is
// raised on the main thread. A missing or malformed file means "no values delivered".
class RemoteSettings
{
public:
    static RemoteSettings& Instance();

    // Raised after every (re)read, including the first one.
    Engine::Event<> Updated;

    // The file read; empty means remote-settings.json in the current data folder.
    void SetFile(std::filesystem::path file) { m_File = std::move(file); }
    std::filesystem::path File() const;

    // The value of the key, or the default when it is absent or not a number.
    float GetFloat(const std::string& key, float defaultValue) const;
    int GetInt(const std::string& key, int defaultValue) const;

    // Reads the file now and raises Updated.
    void Refresh();
    // Re-reads and raises Updated when the file changed since the last read. True then.
    bool CheckForChanges();
    // Checks for changes every `intervalRealSeconds` through the main-thread dispatcher.
    void StartWatching(double intervalRealSeconds = 1.0);
    void StopWatching() { ++m_WatchGeneration; }

    // Forgets the values, the file and the subscribers (tests, shutdown).
    void Reset();

private:
    struct Stamp
    {
        bool exists = false;
        std::filesystem::file_time_type time{};
        std::uintmax_t size = 0;
        bool operator==(const Stamp&) const = default;
    };
    Stamp CurrentStamp() const;
    void Read();
    void ScheduleCheck(double interval, unsigned generation);

    std::filesystem::path m_File;
    nlohmann::json m_Values = nlohmann::json::object();
    Stamp m_Stamp;
    bool m_Read = false;
    unsigned m_WatchGeneration = 0;
};

} // namespace Platform
