#include "engine/core/Paths.h"

#include <cstdlib>
#include <system_error>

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
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
    {
        Log::Error("Cannot create folder {}: {}", folder.string(), error.message());
        return false;
    }
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace,
                                 error);
    return true;
}

} // namespace Engine
