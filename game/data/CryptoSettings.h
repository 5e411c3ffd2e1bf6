#pragma once

#include <filesystem>
#include <string>

namespace Varnel::Data
{

// Key material of the save toolbox's cipher. Read from crypto.json in the config folder
// ({"key": 32 ASCII characters, "iv": 16 ASCII characters}); a missing file or member
// gives the default, a malformed one logs a line and gives the default as well.
struct CryptoSettings
{
    static constexpr const char* DefaultKey = "5F2C9D0E4B7A18C3E6D9F04A2B5C8E17";
    static constexpr const char* DefaultIV = "A94E07D2F1C83B65";
    static constexpr std::size_t KeyLength = 32;
    static constexpr std::size_t IVLength = 16;

    std::string key = DefaultKey;
    std::string iv = DefaultIV;

    static std::filesystem::path FilePath();
    static CryptoSettings Load();
};

} // namespace Varnel::Data
