// The settings files the game reads from the player's folders: the preferences and the
// cipher settings of the config folder, and the remote settings file of the data folder.
// Any of them may be edited by hand or cut short. The first byte picks the file the rest
// of the input becomes. Whatever the bytes, reading answers without crashing; an
// unreadable preferences file is kept beside; what the preferences read writes and reads
// back the same; and every value handed out fits the type it is asked as.
#include <stdlib.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Preferences.h"
#include "game/data/CryptoSettings.h"
#include "platform/remote/RemoteSettings.h"

namespace
{

std::filesystem::path g_Folder;
constexpr float NoFloat = -1234.5f;
constexpr int NoInt = -12345;
const std::string NoText = "\x01none";

void WriteFile(const std::filesystem::path& path, const std::uint8_t* data, std::size_t size)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The keys of the object the text holds, read as the game reads them.
std::vector<std::string> Keys(const std::string& text)
{
    std::vector<std::string> keys;
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_object())
    {
        for (const auto& [key, value] : json.items())
        {
            keys.push_back(key);
        }
    }
    return keys;
}

struct Preference
{
    bool present;
    float asFloat;
    int asInt;
    std::string asText;
    bool operator==(const Preference&) const = default;
};

Preference Read(const std::string& key)
{
    return {Engine::Preferences::HasKey(key), Engine::Preferences::GetFloat(key, NoFloat),
            Engine::Preferences::GetInt(key, NoInt), Engine::Preferences::GetString(key, NoText)};
}

void CheckPreferences(const std::string& text)
{
    const std::filesystem::path path = Engine::Preferences::FilePath();
    const std::filesystem::path kept = path.string() + ".unreadable";
    std::filesystem::remove(kept);
    WriteFile(path, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    Engine::Preferences::Load();
    const std::vector<std::string> keys = Keys(text);
    if (keys.empty() && !nlohmann::json::parse(text, nullptr, false).is_object() && ReadFile(kept) != text)
    {
        __builtin_trap(); // the player's unreadable file is kept whole
    }
    std::vector<Preference> before;
    for (const std::string& key : keys)
    {
        const Preference value = Read(key);
        // A value is one type at most, and a number asked as a float is a float.
        if (value.present && !std::isfinite(value.asFloat))
        {
            __builtin_trap();
        }
        before.push_back(value);
    }
    // Anything changed makes Save write the whole set.
    Engine::Preferences::SetInt("\x02touched", 1);
    Engine::Preferences::DeleteKey("\x02touched");
    if (!Engine::Preferences::Save())
    {
        __builtin_trap();
    }
    Engine::Preferences::Load();
    for (std::size_t i = 0; i < keys.size(); ++i)
    {
        if (!(Read(keys[i]) == before[i]))
        {
            __builtin_trap();
        }
    }
}

void CheckCrypto(const std::uint8_t* data, std::size_t size)
{
    WriteFile(Varnel::Data::CryptoSettings::FilePath(), data, size);
    const Varnel::Data::CryptoSettings settings = Varnel::Data::CryptoSettings::Load();
    if (settings.key.size() != Varnel::Data::CryptoSettings::KeyLength ||
        settings.iv.size() != Varnel::Data::CryptoSettings::IVLength)
    {
        __builtin_trap();
    }
}

void CheckRemote(const std::string& text)
{
    const std::filesystem::path path = g_Folder / "remote-settings.json";
    WriteFile(path, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    Platform::RemoteSettings& settings = Platform::RemoteSettings::Instance();
    settings.SetFile(path);
    settings.Refresh();
    for (const std::string& key : Keys(text))
    {
        const float number = settings.GetFloat(key, NoFloat);
        if (!std::isfinite(number))
        {
            __builtin_trap();
        }
        settings.GetInt(key, NoInt);
    }
    settings.Reset();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Engine::Log::SetQuiet(true);
    char folder[] = "/tmp/varnel-config-fuzz-XXXXXX";
    if (!mkdtemp(folder))
    {
        __builtin_trap();
    }
    g_Folder = folder;
    Engine::Paths::SetConfigFolder(g_Folder);
    Engine::Paths::SetDataFolder(g_Folder);
    std::atexit([] { std::filesystem::remove_all(g_Folder); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
    {
        return 0;
    }
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 3)
    {
    case 0:
        CheckPreferences(text);
        break;
    case 1:
        CheckCrypto(data + 1, size - 1);
        break;
    default:
        CheckRemote(text);
        break;
    }
    return 0;
}
