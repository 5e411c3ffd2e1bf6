/*
 * Loads the key and IV texts from crypto.json on top of the built-in defaults. Each member is
 * checked apart, so a bad one leaves the other in effect.
 */
#include "game/data/CryptoSettings.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"

namespace Varnel::Data
{

namespace
{

void ReadMember(const nlohmann::json& json, const char* name, std::size_t length, std::string& out)
{
    const auto it = json.find(name);
    if (it == json.end())
    {
        return;
    }
    // The type is tested first because get_ref throws on a value that is not a string. The length
    // is counted in bytes.
    if (!it->is_string() || it->get_ref<const std::string&>().size() != length)
    {
        Engine::Log::Warning("crypto.json: \"{}\" must be a text of {} characters; using the default", name,
                             length);
        return;
    }
    out = it->get<std::string>();
}

} // namespace

std::filesystem::path CryptoSettings::FilePath()
{
    return Engine::Paths::ConfigFolder() / "crypto.json";
}

CryptoSettings CryptoSettings::Load()
{
    CryptoSettings settings;
    std::ifstream file(FilePath());
    if (!file)
    {
        return settings;
    }
    // With exceptions turned off, a syntax error gives a discarded value, which the is_object test
    // below turns away.
    const nlohmann::json json = nlohmann::json::parse(file, nullptr, false);
    if (!json.is_object())
    {
        Engine::Log::Warning("crypto.json is not a JSON object; using the default key and IV");
        return settings;
    }
    ReadMember(json, "key", KeyLength, settings.key);
    ReadMember(json, "iv", IVLength, settings.iv);
    return settings;
}

} // namespace Varnel::Data
