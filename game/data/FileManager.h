#pragma once

#include <filesystem>
#include <optional>

#include "game/data/Bytes.h"
#include "game/data/JsonValue.h"

namespace Varnel::Data
{

// Local record files. Save/Load use CBOR; the encrypted pair writes indented JSON through
// Encryptor. A file is written beside its target and renamed over it, so a crash never
// leaves half a record. Every failure is a false or empty result and a log line.
class FileManager
{
public:
    template <typename T> static bool Save(const T& data, const std::filesystem::path& filename)
    {
        const std::vector<std::uint8_t> bytes = JsonValue::Json::to_cbor(JsonValue::From(data));
        return WriteFile(filename, bytes);
    }

    // Nothing when the file does not exist or does not hold a T.
    template <typename T> static std::optional<T> Load(const std::filesystem::path& filename)
    {
        const std::optional<Bytes> bytes = ReadFile(filename);
        if (!bytes)
        {
            return std::nullopt;
        }
        return JsonFromCbor<T>(*bytes, filename);
    }

    template <typename T> static bool SaveEncrypted(const T& data, const std::filesystem::path& filename)
    {
        return WriteEncryptedText(JsonValue::From(data).dump(2), filename);
    }

    template <typename T> static std::optional<T> LoadEncrypted(const std::filesystem::path& filename)
    {
        const std::optional<JsonValue::Json> json = ReadEncryptedJson(filename);
        if (!json)
        {
            return std::nullopt;
        }
        return JsonValue::To<T>(*json);
    }

    // Decodes CBOR bytes as a T; nothing (and a log line naming source) when they are not.
    template <typename T>
    static std::optional<T> JsonFromCbor(const Bytes& bytes, const std::filesystem::path& source)
    {
        const std::optional<JsonValue::Json> json = ParseCbor(bytes, source);
        if (!json)
        {
            return std::nullopt;
        }
        return JsonValue::To<T>(*json);
    }

    static bool WriteFile(const std::filesystem::path& filename, const Bytes& bytes);
    // Nothing when the file does not exist (silently) or cannot be read (with a log line).
    static std::optional<Bytes> ReadFile(const std::filesystem::path& filename);

private:
    static std::optional<JsonValue::Json> ParseCbor(const Bytes& bytes, const std::filesystem::path& source);
    static bool WriteEncryptedText(const std::string& text, const std::filesystem::path& filename);
    static std::optional<JsonValue::Json> ReadEncryptedJson(const std::filesystem::path& filename);
};

} // namespace Varnel::Data
