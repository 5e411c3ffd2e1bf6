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

std::filesystem::path XdgFolder(const char* variable, const char* fallbackBelowHome)
{
    if (const char* value = std::getenv(variable); value && *value)
    {
        return std::filesystem::path(value) / "varnel";
    }
    const char* home = std::getenv("HOME");
    const std::filesystem::path base = home && *home ? std::filesystem::path(home) : std::filesystem::temp_directory_path();
    return base / fallbackBelowHome / "varnel";
}

std::filesystem::path& DataFolderStorage()
{
    static std::filesystem::path folder = Paths::DefaultDataFolder();
    return folder;
}

std::filesystem::path& ConfigFolderStorage()
{
    static std::filesystem::path folder = Paths::DefaultConfigFolder();
    return folder;
}

std::filesystem::path& ContentFolderStorage()
{
#ifdef VARNEL_CONTENT_DIR
    static std::filesystem::path folder = VARNEL_CONTENT_DIR;
#else
    static std::filesystem::path folder = "content";
#endif
    return folder;
}

} // namespace

const std::filesystem::path& Paths::DataFolder() { return DataFolderStorage(); }
const std::filesystem::path& Paths::ConfigFolder() { return ConfigFolderStorage(); }
const std::filesystem::path& Paths::ContentFolder() { return ContentFolderStorage(); }

void Paths::SetDataFolder(std::filesystem::path folder) { DataFolderStorage() = std::move(folder); }
void Paths::SetConfigFolder(std::filesystem::path folder) { ConfigFolderStorage() = std::move(folder); }
void Paths::SetContentFolder(std::filesystem::path folder) { ContentFolderStorage() = std::move(folder); }

std::filesystem::path Paths::DefaultDataFolder() { return XdgFolder("XDG_DATA_HOME", ".local/share"); }
std::filesystem::path Paths::DefaultConfigFolder() { return XdgFolder("XDG_CONFIG_HOME", ".config"); }

bool Paths::EnsurePrivateFolder(const std::filesystem::path& folder)
{
    // The folders that are missing, outermost first. Only those are made owner-only: a
    // folder that exists belongs to whoever set it up (a shared /tmp must stay 1777).
    std::vector<std::filesystem::path> missing;
    std::error_code error;
    for (std::filesystem::path at = folder; !at.empty() && !std::filesystem::exists(at, error);
         at = at.parent_path())
    {
        missing.push_back(at);
        if (at == at.parent_path())
        {
            break;
        }
    }
    for (auto at = missing.rbegin(); at != missing.rend(); ++at)
    {
        // mkdir applies the mode as it creates, so the folder is never briefly open to others.
        if (::mkdir(at->c_str(), S_IRWXU) != 0 && errno != EEXIST)
        {
            Log::Error("Cannot create folder {}: {}", at->string(), std::generic_category().message(errno));
            return false;
        }
    }
    if (!std::filesystem::is_directory(folder, error))
    {
        Log::Error("Cannot use folder {}: it is not a folder", folder.string());
        return false;
    }
    return true;
}

} // namespace Engine
