#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace Engine
{

// Persistent key-value settings of the player (volumes, sensitivity, performance).
// One JSON file in the config folder, replaced atomically on Save. An unreadable file
// logs one line, is copied to preferences.json.unreadable and reads as defaults; it is
// left alone until the next Save. A number no float holds reads as absent; a whole number
// past an int's range reads as the int's nearest end. The ranges of the values are the
// game's to enforce.
class Preferences
{
public:
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static std::string GetString(const std::string& key, const std::string& defaultValue = {});
    static void SetFloat(const std::string& key, float value);
    static void SetInt(const std::string& key, int value);
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    // Writes the file if anything changed since the last save. False and a log line on failure.
    static bool Save();

    // Reads the file of the config folder (Paths::ConfigFolder()/preferences.json).
    static void Load();
    static std::filesystem::path FilePath();

private:
    using Value = std::variant<int, float, std::string>;
    static void EnsureLoaded();

    inline static std::map<std::string, Value> m_Values;
    inline static bool m_Loaded = false;
    inline static bool m_Dirty = false;
};

} // namespace Engine
