#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/data/Bytes.h"

namespace Varnel::Data
{

// One process's copy of one player's saved game, kept in a folder of the data folder so
// that a save the cloud has not taken yet survives a quit, a crash or an unreachable
// cloud. Each running process writes a file of its own (replaced whole at every write),
// and holds a lock beside it for as long as it lives; a copy whose lock is free was left
// by a process that is gone, and the next start folds it into the record.
class LocalSaveCopy
{
public:
    struct Content
    {
        std::string player;
        std::string savedGame;
        // The cloud content the record grew from, as read or committed; none before the
        // first download.
        std::optional<Bytes> cloud;
        // The record text to merge against (the cloud content, or the fresh record a new
        // player started from); none when the cloud content was unreadable.
        std::optional<std::string> base;
        std::string record;
        // Content handed to a commit whose outcome was not heard.
        std::optional<Bytes> sent;
        // Names of left-behind copies already folded into this one, removed after this
        // write, so a crash in between does not fold them twice.
        std::vector<std::string> absorbed;

        bool operator==(const Content&) const = default;
    };

    // A copy left by a process that is gone, locked by the caller until it is released.
    struct LeftBehind
    {
        std::string name;
        Content content;
        std::shared_ptr<void> lock;
    };

    ~LocalSaveCopy();
    LocalSaveCopy(const LocalSaveCopy&) = delete;
    LocalSaveCopy& operator=(const LocalSaveCopy&) = delete;

    // This process's copy of (player, savedGame) in folder; null (and a log line) when the
    // folder cannot be used. Nothing is written until Write.
    static std::unique_ptr<LocalSaveCopy> Create(const std::filesystem::path& folder,
                                                 const std::string& player, const std::string& savedGame);

    // Replaces the file whole (written beside it, synced, renamed over it).
    bool Write(const Content& content);
    const std::string& Name() const { return m_Name; }
    const std::string& Player() const { return m_Player; }

    // Every copy of (player, savedGame) whose process is gone, except those another of
    // them already absorbed (these are removed). Unreadable copies are logged and left.
    std::vector<LeftBehind> TakeLeftBehind() const;
    // Removes a left-behind copy that has been folded in.
    void Remove(const LeftBehind& copy) const;

    // The bytes of a copy's file, and back; nothing when the bytes are not a copy.
    static Bytes Encode(const Content& content);
    static std::optional<Content> Decode(const Bytes& bytes);

private:
    LocalSaveCopy(std::filesystem::path folder, std::string name, std::string player, std::string savedGame,
                  int lock);

    std::filesystem::path m_Folder;
    std::string m_Name;
    std::string m_Player;
    std::string m_SavedGame;
    int m_Lock = -1;
};

} // namespace Varnel::Data
