#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Engine
{

// Where the game keeps its files. The data folder holds saves, databases and logs; the
// config folder holds preferences; the content folder holds the shipped JSON data.
class Paths
{
public:
    static const std::filesystem::path& DataFolder();
    static const std::filesystem::path& ConfigFolder();
    static const std::filesystem::path& ContentFolder();

    static void SetDataFolder(std::filesystem::path folder);
    static void SetConfigFolder(std::filesystem::path folder);
    static void SetContentFolder(std::filesystem::path folder);

    // $XDG_DATA_HOME/varnel, else ~/.local/share/varnel.
    static std::filesystem::path DefaultDataFolder();
    // $XDG_CONFIG_HOME/varnel, else ~/.config/varnel.
    static std::filesystem::path DefaultConfigFolder();

    // One place the content may be, and what pointed there (for messages).
    struct ContentCandidate
    {
        std::filesystem::path folder;
        std::string origin;
        bool explicitChoice; // asked for: used as given, never passed over
    };

    // Where to look for the content, in order: the folder asked for (--content-dir), then
    // $VARNEL_CONTENT_DIR, then the installed share/varnel beside the executable's bin
    // folder, then a source tree's content/ a few folders above the executable (a build
    // folder inside the checkout). Nothing of the build machine is compiled in, so a
    // copied or installed binary finds its own content.
    static std::vector<ContentCandidate> ContentCandidates(const std::filesystem::path& requested,
                                                           const char* environment,
                                                           const std::filesystem::path& executable);
    // The first candidate asked for, else the first that holds the content; nothing when
    // none does.
    static std::optional<ContentCandidate> FindContentFolder(const std::filesystem::path& requested,
                                                             const char* environment,
                                                             const std::filesystem::path& executable);
    // Whether the folder holds the game's content (its achievements.json).
    static bool IsContentFolder(const std::filesystem::path& folder);
    // This process's executable, links resolved; empty when the system does not say.
    static std::filesystem::path ExecutablePath();

    // Creates the folder and any missing parents readable by the owner only; folders that
    // already exist keep their mode. False and a log line when it cannot, or when the path
    // is taken by something that is not a folder.
    static bool EnsurePrivateFolder(const std::filesystem::path& folder);
};

} // namespace Engine
