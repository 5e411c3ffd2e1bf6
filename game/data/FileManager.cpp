/*
 * Reads and writes whole record files, as CBOR or as encrypted JSON. Both forms share WriteFile
 * and ReadFile for the disk work; above them ParseCbor and ReadEncryptedJson turn bytes into a
 * JSON value, reducing missing, damaged or undecryptable content to an empty result that the typed
 * templates pass on.
 */
#include "game/data/FileManager.h"

#include <fstream>
#include <system_error>

#include "engine/core/Log.h"
#include "game/data/Encryptor.h"

namespace Varnel::Data
{

bool FileManager::WriteFile(const std::filesystem::path& filename, const Bytes& bytes)
{
    std::filesystem::path temporary = filename;
    temporary += ".tmp";
    {
        // The inner scope closes the stream before the rename, since Windows can refuse to rename
        // an open file.
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // A failed open or write leaves the stream in a failed state, so this one test covers
        // both, and flushing brings out errors of buffered data. The target is still untouched
        // here.
        if (!file.flush())
        {
            Engine::Log::Error("Cannot write {}", temporary.string());
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, filename, error);
    if (error)
    {
        Engine::Log::Error("Cannot replace {}: {}", filename.string(), error.message());
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

std::optional<Bytes> FileManager::ReadFile(const std::filesystem::path& filename)
{
    std::error_code error;
    if (!std::filesystem::exists(filename, error))
    {
        return std::nullopt;
    }
    std::ifstream file(filename, std::ios::binary);
    Bytes bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad())
    {
        Engine::Log::Error("Cannot read {}", filename.string());
        return std::nullopt;
    }
    return bytes;
}

std::optional<JsonValue::Json> FileManager::ParseCbor(const Bytes& bytes, const std::filesystem::path& source)
{
    JsonValue::Json json;
    // The first flag makes the reader reject bytes left over after one complete value; the second
    // asks for a discarded value instead of an exception.
    try
    {
        // Even with exceptions turned off the reader throws for some headers (an object
        // claiming more members than memory holds), so both ways of failing are caught.
        json = JsonValue::Json::from_cbor(bytes, true, false);
    }
    catch (const nlohmann::json::exception&)
    {
        json = JsonValue::Json(JsonValue::Json::value_t::discarded);
    }
    if (json.is_discarded())
    {
        Engine::Log::Warning("{} is not a readable record file", source.string());
        return std::nullopt;
    }
    return json;
}

// Encrypt throws on empty text, but a dumped JSON value is never empty: even null becomes four
// characters.
bool FileManager::WriteEncryptedText(const std::string& text, const std::filesystem::path& filename)
{
    return WriteFile(filename, Encryptor::Encrypt(text));
}

std::optional<JsonValue::Json> FileManager::ReadEncryptedJson(const std::filesystem::path& filename)
{
    const std::optional<Bytes> bytes = ReadFile(filename);
    if (!bytes)
    {
        return std::nullopt;
    }
    // Decrypt throws on empty input, so an empty file is turned away here and stays an ordinary
    // failed read.
    if (bytes->empty())
    {
        Engine::Log::Warning("{} is empty", filename.string());
        return std::nullopt;
    }
    const std::optional<std::string> text = Encryptor::Decrypt(*bytes);
    if (!text)
    {
        return std::nullopt;
    }
    JsonValue::Json json = JsonValue::Json::parse(*text, nullptr, false);
    if (json.is_discarded())
    {
        Engine::Log::Warning("{} does not hold JSON", filename.string());
        return std::nullopt;
    }
    return json;
}

} // namespace Varnel::Data
