/*
 * Keeps unsent saves on disk as one CBOR file per process, with a lock file beside it that tells
 * whether the owner still runs. Create picks a unique name and takes the lock, Write replaces the
 * file, and TakeLeftBehind gathers the copies whose lock is free, to be folded in by the caller
 * and then given to Remove. The caller should write the names it folded in as absorbed before
 * removing those copies, because TakeLeftBehind uses that list to drop copies a crash left
 * undeleted. The system frees a flock when its process ends, however it ends, so a crash needs no
 * cleanup.
 */
#include "game/data/LocalSaveCopy.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"

namespace Varnel::Data
{
namespace
{

using Json = nlohmann::json;

// Decode refuses any other number, so after a change here the copies already on disk are no longer
// read.
constexpr int kFormat = 1;
constexpr const char* kSuffix = ".copy";
// Added after kSuffix, so lock files end in ".copy.lock" and the scan for names ending in ".copy"
// passes over them, as it does over ".copy.tmp".
constexpr const char* kLockSuffix = ".lock";

// File names hold the player only as a hash: account names may hold any character.
std::string PlayerKey(const std::string& player)
{
    // Both constants shape the file names: with others, copies already on disk would not be found.
    // Two players can share a hash, so TakeLeftBehind also compares the player stored inside the
    // copy.
    std::uint64_t hash = 1469598103934665603ull;
    for (const unsigned char c : player)
    {
        hash = (hash ^ c) * 1099511628211ull;
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

std::string Prefix(const std::string& savedGame, const std::string& player)
{
    return savedGame + "." + PlayerKey(player) + ".";
}

// An exclusive lock without waiting; -1 when another process holds it (or on failure).
int TryLock(const std::filesystem::path& path)
{
    // O_CLOEXEC keeps a program started from this process from inheriting the descriptor, which
    // would hold the lock after this process is gone.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
    {
        return -1;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
    {
        ::close(fd);
        return -1;
    }
    return fd;
}

// The pointer is null and stands for no object, so testing it tells nothing; a shared_ptr still
// runs its deleter for null, and the last owner's end closes fd and frees the lock.
std::shared_ptr<void> Holding(int fd)
{
    return std::shared_ptr<void>(nullptr, [fd](void*) { ::close(fd); });
}

Json Binary(const Bytes& bytes)
{
    return Json::binary(bytes);
}

Json Optional(const std::optional<Bytes>& bytes)
{
    return bytes ? Binary(*bytes) : Json(nullptr);
}

Json Text(const std::optional<std::string>& text)
{
    return text ? Binary(Bytes(text->begin(), text->end())) : Json(nullptr);
}

// A missing or null member is simply nothing; one of another type clears ok. Since ok is never set
// to true here, one flag can gather the outcome of several calls.
std::optional<Bytes> ReadBytes(const Json& json, const char* key, bool& ok)
{
    const auto it = json.find(key);
    if (it == json.end() || it->is_null())
    {
        return std::nullopt;
    }
    if (!it->is_binary())
    {
        ok = false;
        return std::nullopt;
    }
    return Bytes(it->get_binary().begin(), it->get_binary().end());
}

std::optional<Bytes> ReadWhole(const std::filesystem::path& path)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
    {
        return std::nullopt;
    }
    Bytes bytes;
    std::uint8_t chunk[4096];
    for (std::size_t read = 0; (read = std::fread(chunk, 1, sizeof chunk, file)) > 0;)
    {
        bytes.insert(bytes.end(), chunk, chunk + read);
    }
    // fread returns 0 at the end and on an error alike; without this test a half-read file would
    // pass for a whole one.
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    return failed ? std::nullopt : std::optional<Bytes>(std::move(bytes));
}

// Written beside the target, synced, renamed over it and the folder synced: after a crash
// (or a power cut) the file holds the old content or the new, whole.
bool WriteWhole(const std::filesystem::path& path, const Bytes& bytes)
{
    // In the same folder, because rename replaces a file in one step only within one file system.
    // A temporary left by a crash is emptied by O_TRUNC at the next write.
    const std::string temporary = path.string() + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
    {
        return false;
    }
    std::size_t written = 0;
    // write may take fewer bytes than asked or be interrupted by a signal, so it goes on from
    // where it stopped.
    while (written < bytes.size())
    {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR)
        {
            continue;
        }
        if (n <= 0)
        {
            break;
        }
        written += static_cast<std::size_t>(n);
    }
    // Synced before the rename; otherwise a power cut could leave the final name on content that
    // never reached the disk.
    const bool complete = written == bytes.size() && ::fsync(fd) == 0;
    ::close(fd);
    if (!complete || ::rename(temporary.c_str(), path.c_str()) != 0)
    {
        ::unlink(temporary.c_str());
        return false;
    }
    // The new name is an entry of the folder, which has to be synced on its own.
    const int folder = ::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0)
    {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}

} // namespace

LocalSaveCopy::LocalSaveCopy(std::filesystem::path folder, std::string name, std::string player,
                             std::string savedGame, int lock)
    : m_Folder(std::move(folder)), m_Name(std::move(name)), m_Player(std::move(player)),
      m_SavedGame(std::move(savedGame)), m_Lock(lock)
{
}

LocalSaveCopy::~LocalSaveCopy()
{
    if (m_Lock >= 0)
    {
        ::close(m_Lock); // the file stays: it is the next start's to fold in
    }
}

std::unique_ptr<LocalSaveCopy> LocalSaveCopy::Create(const std::filesystem::path& folder,
                                                     const std::string& player, const std::string& savedGame)
{
    if (!Engine::Paths::EnsurePrivateFolder(folder))
    {
        Engine::Log::Error("No local copy of {} can be kept: the folder {} cannot be used", savedGame,
                           folder.string());
        return nullptr;
    }
    std::random_device random;
    char unique[40];
    // Process ids are used again over time; the random half keeps a new name from meeting an old
    // copy's, as in "4711-0a1b2c3d".
    std::snprintf(unique, sizeof unique, "%ld-%08x", static_cast<long>(::getpid()), random());
    const std::string name = Prefix(savedGame, player) + unique + kSuffix;
    // Locked before anything is written, so another process never finds this copy with its lock
    // free.
    const int lock = TryLock(folder / (name + kLockSuffix));
    if (lock < 0)
    {
        Engine::Log::Error("No local copy of {} can be kept: {} cannot be locked", savedGame,
                           (folder / name).string());
        return nullptr;
    }
    return std::unique_ptr<LocalSaveCopy>(new LocalSaveCopy(folder, name, player, savedGame, lock));
}

Bytes LocalSaveCopy::Encode(const Content& content)
{
    const Json json = {{"format", kFormat},
                       {"player", content.player},
                       {"savedGame", content.savedGame},
                       {"cloud", Optional(content.cloud)},
                       {"base", Text(content.base)},
                       {"record", Text(content.record)},
                       {"sent", Optional(content.sent)},
                       {"absorbed", content.absorbed}};
    return Json::to_cbor(json);
}

std::optional<LocalSaveCopy::Content> LocalSaveCopy::Decode(const Bytes& bytes)
{
    Json json;
    try
    {
        // The reader throws for some headers even when told not to (see FileManager).
        json = Json::from_cbor(bytes, true, false);
    }
    catch (const nlohmann::json::exception&)
    {
        return std::nullopt;
    }
    // Looked at before reading: value() throws for a member of another type.
    const auto format = json.find("format");
    // The order matters: the type is tested before members are used, and contains comes before [],
    // which would add a missing member as null.
    if (json.is_discarded() || !json.is_object() || format == json.end() || !format->is_number_integer() ||
        format->get<std::int64_t>() != kFormat || !json.contains("player") || !json["player"].is_string() ||
        !json.contains("savedGame") || !json["savedGame"].is_string())
    {
        return std::nullopt;
    }
    Content content;
    content.player = json["player"].get<std::string>();
    content.savedGame = json["savedGame"].get<std::string>();
    bool ok = true;
    content.cloud = ReadBytes(json, "cloud", ok);
    if (const auto base = ReadBytes(json, "base", ok))
    {
        content.base = std::string(base->begin(), base->end());
    }
    const auto record = ReadBytes(json, "record", ok);
    content.sent = ReadBytes(json, "sent", ok);
    // The record is the one byte member that must be there; cloud, base and sent may be missing,
    // but one of the wrong type spoils the whole copy.
    if (!ok || !record)
    {
        return std::nullopt;
    }
    content.record.assign(record->begin(), record->end());
    if (const auto absorbed = json.find("absorbed"); absorbed != json.end() && absorbed->is_array())
    {
        for (const Json& name : *absorbed)
        {
            if (name.is_string())
            {
                content.absorbed.push_back(name.get<std::string>());
            }
        }
    }
    return content;
}

bool LocalSaveCopy::Write(const Content& content)
{
    if (!WriteWhole(m_Folder / m_Name, Encode(content)))
    {
        Engine::Log::Error("Cannot write the local copy {}: {}", (m_Folder / m_Name).string(),
                           std::strerror(errno));
        return false;
    }
    return true;
}

std::vector<LocalSaveCopy::LeftBehind> LocalSaveCopy::TakeLeftBehind() const
{
    const std::string prefix = Prefix(m_SavedGame, m_Player);
    std::vector<LeftBehind> copies;
    std::error_code error;
    // With an error code, a folder that cannot be opened gives an empty range, and so an empty
    // result, instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(m_Folder, error))
    {
        const std::string name = entry.path().filename().string();
        if (name == m_Name || !name.starts_with(prefix) || !name.ends_with(kSuffix))
        {
            continue;
        }
        const int lock = TryLock(m_Folder / (name + kLockSuffix));
        if (lock < 0)
        {
            continue; // its process is still running
        }
        // The descriptor gets its owner at once, so each continue below also frees the lock.
        LeftBehind copy{name, {}, Holding(lock)};
        const std::optional<Bytes> bytes = ReadWhole(entry.path());
        if (!bytes)
        {
            continue; // absorbed and removed by another process a moment ago
        }
        std::optional<Content> content = Decode(*bytes);
        if (!content || content->player != m_Player || content->savedGame != m_SavedGame)
        {
            Engine::Log::Warning("The local copy {} cannot be read; it is left where it is",
                                 entry.path().string());
            continue;
        }
        copy.content = std::move(*content);
        copies.push_back(std::move(copy));
    }
    // Gathered from all copies before one is dropped, since the folder is listed in no set order.
    // If B absorbed A and its process died before removing A, both are found here: A is deleted
    // and only B returned, so A's content is not folded in twice.
    std::set<std::string> absorbed;
    for (const LeftBehind& copy : copies)
    {
        absorbed.insert(copy.content.absorbed.begin(), copy.content.absorbed.end());
    }
    std::vector<LeftBehind> open;
    for (LeftBehind& copy : copies)
    {
        if (absorbed.contains(copy.name))
        {
            Remove(copy);
            continue;
        }
        open.push_back(std::move(copy));
    }
    return open;
}

void LocalSaveCopy::Remove(const LeftBehind& copy) const
{
    // The lock file goes last: TryLock creates a missing one, so with the lock gone first another
    // process could lock and read a copy about to vanish.
    const std::filesystem::path path = m_Folder / copy.name;
    ::unlink(path.c_str());
    ::unlink((path.string() + ".tmp").c_str());
    ::unlink((path.string() + kLockSuffix).c_str());
}

} // namespace Varnel::Data
