/*
 * Works out the data, config and content folders, lets callers replace them, and creates folders
 * with owner-only access. Each folder sits in a function-local static that is filled on first use,
 * from the environment and, for content, also from the executable's location. Getters and setters
 * share that object, so a reference from a getter shows later changes. The content search lists
 * candidates in order of priority and takes the first that was asked for or that holds the
 * content.
 */
#include "engine/core/Paths.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"

namespace Engine
{

namespace
{

// An empty variable counts as unset. With XDG_DATA_HOME=/d the data folder is /d/varnel; without
// it and with HOME=/home/u it is /home/u/.local/share/varnel. Without HOME either, the same
// subfolders go below the system's temporary folder.
std::filesystem::path XdgFolder(const char* variable, const char* fallbackBelowHome)
{
    if (const char* value = std::getenv(variable); value && *value)
    {
        return std::filesystem::path(value) / "varnel";
    }
    const char* home = std::getenv("HOME");
    const std::filesystem::path base =
        home && *home ? std::filesystem::path(home) : std::filesystem::temp_directory_path();
    return base / fallbackBelowHome / "varnel";
}

std::filesystem::path& DataFolderStorage()
{
    // The environment is read once, on the first call; changing the variables afterwards has no
    // effect.
    static std::filesystem::path folder = Paths::DefaultDataFolder();
    return folder;
}

std::filesystem::path& ConfigFolderStorage()
{
    static std::filesystem::path folder = Paths::DefaultConfigFolder();
    return folder;
}

// How far above the executable's folder a checkout's content/ is looked for: build/app/varnel
// and build-test/tests/alloc/varnel_alloc_tests are both within reach.
constexpr int SourceTreeLevels = 4;

std::filesystem::path& ContentFolderStorage()
{
    static std::filesystem::path folder = []
    {
        const auto found =
            Paths::FindContentFolder({}, std::getenv("VARNEL_CONTENT_DIR"), Paths::ExecutablePath());
        // The last resort is relative, so it resolves against the working directory.
        return found ? found->folder : std::filesystem::path("content");
    }();
    return folder;
}

} // namespace

const std::filesystem::path& Paths::DataFolder()
{
    return DataFolderStorage();
}
const std::filesystem::path& Paths::ConfigFolder()
{
    return ConfigFolderStorage();
}
const std::filesystem::path& Paths::ContentFolder()
{
    return ContentFolderStorage();
}

void Paths::SetDataFolder(std::filesystem::path folder)
{
    DataFolderStorage() = std::move(folder);
}
void Paths::SetConfigFolder(std::filesystem::path folder)
{
    ConfigFolderStorage() = std::move(folder);
}
void Paths::SetContentFolder(std::filesystem::path folder)
{
    ContentFolderStorage() = std::move(folder);
}

std::filesystem::path Paths::DefaultDataFolder()
{
    return XdgFolder("XDG_DATA_HOME", ".local/share");
}
std::filesystem::path Paths::DefaultConfigFolder()
{
    return XdgFolder("XDG_CONFIG_HOME", ".config");
}

std::vector<Paths::ContentCandidate> Paths::ContentCandidates(const std::filesystem::path& requested,
                                                              const char* environment,
                                                              const std::filesystem::path& executable)
{
    std::vector<ContentCandidate> candidates;
    if (!requested.empty())
    {
        candidates.push_back({requested, "--content-dir", true});
    }
    if (environment && *environment)
    {
        candidates.push_back({environment, "VARNEL_CONTENT_DIR", true});
    }
    if (!executable.empty())
    {
        const std::filesystem::path bin = executable.parent_path();
        candidates.push_back(
            {(bin.parent_path() / "share" / "varnel").lexically_normal(), "installed", false});
        // For /src/build/app/varnel this adds /src/build/content, /src/content and /content, then
        // stops at the root, which has no relative part left. The executable's own folder is not a
        // candidate.
        std::filesystem::path at = bin;
        for (int level = 0; level < SourceTreeLevels && at.has_relative_path(); ++level)
        {
            at = at.parent_path();
            candidates.push_back({at / "content", "source tree", false});
        }
    }
    return candidates;
}

std::optional<Paths::ContentCandidate> Paths::FindContentFolder(const std::filesystem::path& requested,
                                                                const char* environment,
                                                                const std::filesystem::path& executable)
{
    for (ContentCandidate& candidate : ContentCandidates(requested, environment, executable))
    {
        // An explicit choice is returned even when it lacks the content, so a mistyped folder
        // shows up as an error about that folder instead of being quietly replaced by another.
        if (candidate.explicitChoice || IsContentFolder(candidate.folder))
        {
            return std::move(candidate);
        }
    }
    return std::nullopt;
}

bool Paths::IsContentFolder(const std::filesystem::path& folder)
{
    std::error_code error;
    // The error_code overload makes a missing or unreadable folder count as no content instead of
    // throwing.
    return std::filesystem::is_regular_file(folder / "achievements.json", error);
}

std::filesystem::path Paths::ExecutablePath()
{
    std::error_code error;
    std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
    // An empty path makes ContentCandidates leave out the installed and source tree places.
    return error ? std::filesystem::path() : path;
}

bool Paths::EnsurePrivateFolder(const std::filesystem::path& folder)
{
    // The folders that are missing, outermost first. Only those are made owner-only: a
    // folder that exists belongs to whoever set it up (a shared /tmp must stay 1777).
    std::vector<std::filesystem::path> missing;
    std::error_code error;
    // Walks up to the nearest existing ancestor. A relative path ends when its parent becomes
    // empty; the root is its own parent and needs the break below.
    for (std::filesystem::path at = folder; !at.empty() && !std::filesystem::exists(at, error);
         at = at.parent_path())
    {
        missing.push_back(at);
        if (at == at.parent_path())
        {
            break;
        }
    }
    // Collected innermost first, so reversed here: a parent must exist before mkdir can make its
    // child.
    for (auto at = missing.rbegin(); at != missing.rend(); ++at)
    {
        // mkdir applies the mode as it creates, so the folder is never briefly open to others.
        if (::mkdir(at->c_str(), S_IRWXU) != 0 && errno != EEXIST)
        {
            Log::Error("Cannot create folder {}: {}", at->string(), std::generic_category().message(errno));
            return false;
        }
    }
    // Catches a file at this path, whether it was there from the start or was let through as
    // EEXIST above.
    if (!std::filesystem::is_directory(folder, error))
    {
        Log::Error("Cannot use folder {}: it is not a folder", folder.string());
        return false;
    }
    return true;
}

} // namespace Engine
