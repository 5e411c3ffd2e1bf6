#pragma once

#include <filesystem>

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

    // Creates the folder and any missing parents readable by the owner only; folders that
    // already exist keep their mode. False and a log line when it cannot, or when the path
    // is taken by something that is not a folder.
    static bool EnsurePrivateFolder(const std::filesystem::path& folder);
};

} // namespace Engine
