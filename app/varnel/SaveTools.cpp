#include "app/varnel/SaveTools.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "app/varnel/Services.h"
#include "engine/core/Paths.h"
#include "game/core/SystemStrings.h"
#include "game/data/SaveValidator.h"
#include "platform/services/GamesServicesTypes.h"
#include "platform/services/LocalGamesServices.h"
#include "platform/services/LocalServicesStore.h"
#include "platform/services/SavedGameTypes.h"

namespace VarnelApp
{

namespace
{

// Closes the descriptor on every way out.
class FileDescriptor
{
public:
    explicit FileDescriptor(int fd) : m_Fd(fd) {}
    ~FileDescriptor()
    {
        if (m_Fd >= 0)
        {
            ::close(m_Fd);
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return m_Fd; }

private:
    int m_Fd;
};

// What a commit of the game adds to the played time; an import counts as one.
constexpr double ImportPlayedSeconds = 60.0;

// The progress save, as the game names it.
std::string ProgressSaveName()
{
    return Varnel::SystemStringsExtension::FileName(Varnel::SystemStrings::MainDataSaveFile);
}

std::string ErrnoText()
{
    return std::generic_category().message(errno);
}

} // namespace

std::optional<Varnel::Data::Bytes> ReadSaveFile(const std::string& path, std::size_t limit,
                                                std::string& error)
{
    // Non-blocking, so a FIFO given by mistake is refused below instead of waiting for a writer.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.Get() < 0)
    {
        error = "cannot read it: " + ErrnoText();
        return std::nullopt;
    }
    struct stat info
    {
    };
    if (::fstat(file.Get(), &info) != 0)
    {
        error = "cannot read it: " + ErrnoText();
        return std::nullopt;
    }
    // Checked on the opened file itself, so it cannot be swapped between the check and the read.
    if (!S_ISREG(info.st_mode))
    {
        error = "not a regular file";
        return std::nullopt;
    }
    Varnel::Data::Bytes bytes(limit);
    std::size_t size = 0;
    while (size < bytes.size())
    {
        const ssize_t got = ::read(file.Get(), bytes.data() + size, bytes.size() - size);
        if (got < 0 && errno == EINTR)
        {
            continue;
        }
        if (got < 0)
        {
            error = "cannot read it: " + ErrnoText();
            return std::nullopt;
        }
        if (got == 0)
        {
            break;
        }
        size += static_cast<std::size_t>(got);
    }
    bytes.resize(size);
    return bytes;
}

namespace
{

// The problems of a save file as a commit would take it; none when it is a valid record.
std::vector<std::string> SaveProblems(const Varnel::Data::Bytes& bytes)
{
    constexpr std::size_t limit = Platform::MaxSavedGameContentBytes;
    std::vector<std::string> problems;
    if (bytes.empty())
    {
        // The service reads a never-written game as empty, but the game never writes one.
        problems.emplace_back("empty: a save file holds the JSON record");
    }
    else if (bytes.size() > limit)
    {
        problems.push_back("larger than a saved game can be (" + std::to_string(limit) + " bytes at most)");
    }
    else
    {
        for (const auto& problem : Varnel::Data::SaveValidator::Validate(bytes))
        {
            problems.push_back(Varnel::Data::SaveValidator::Describe(problem));
        }
    }
    return problems;
}

// One byte past the commit's limit is enough to know the file is too large, even if it grows.
std::optional<Varnel::Data::Bytes> ReadForCommit(const std::string& path, std::string& error)
{
    return ReadSaveFile(path, Platform::MaxSavedGameContentBytes + 1, error);
}

} // namespace

int ValidateSave(const Options& options)
{
    std::string error;
    const std::optional<Varnel::Data::Bytes> bytes = ReadForCommit(options.saveFile, error);
    if (!bytes)
    {
        std::cerr << "varnel save validate: " << options.saveFile << ": " << error << std::endl;
        return 1;
    }
    const std::vector<std::string> problems = SaveProblems(*bytes);
    if (problems.empty())
    {
        std::cout << options.saveFile << ": valid" << std::endl;
        return 0;
    }
    for (const std::string& problem : problems)
    {
        std::cout << options.saveFile << ": " << problem << std::endl;
    }
    return 1;
}

int ImportSave(const Options& options)
{
    const auto fail = [&](const std::string& problem)
    {
        std::cerr << "varnel save import: " << options.saveFile << ": " << problem << "; nothing was imported"
                  << std::endl;
        return 1;
    };
    std::string error;
    const std::optional<Varnel::Data::Bytes> bytes = ReadForCommit(options.saveFile, error);
    if (!bytes)
    {
        return fail(error);
    }
    const std::vector<std::string> problems = SaveProblems(*bytes);
    if (!problems.empty())
    {
        for (const std::string& problem : problems)
        {
            std::cerr << "varnel save import: " << options.saveFile << ": " << problem << std::endl;
        }
        return fail("not a valid save");
    }
    if (!options.player.empty() && !Platform::LocalGamesServices::IsValidPlayerName(options.player))
    {
        return fail("--player: a player name is 1 to 64 bytes without control characters");
    }
    const std::string dataFolder = Engine::Paths::DataFolder().string();
    const std::string nobody = "nobody has signed in here yet; name the player with --player";
    std::error_code ignored;
    if (options.player.empty() &&
        !std::filesystem::exists(Engine::Paths::DataFolder() / Platform::LocalServicesStore::FileName,
                                 ignored))
    {
        return fail(nobody);
    }
    Platform::LocalServicesStore store;
    if (!store.Open(dataFolder, Platform::SqliteDatabase::Mode::CreateIfMissing))
    {
        return fail("the games-services database in " + dataFolder + " cannot be opened" +
                    (store.Problem().empty() ? "" : " (" + store.Problem() + ")"));
    }
    const std::optional<Platform::LocalPlayer> player =
        options.player.empty() ? store.LastPlayer() : store.FindOrCreatePlayer(options.player);
    if (!player)
    {
        return fail(options.player.empty() ? nobody : "player '" + options.player + "' cannot be made");
    }
    // Opened as the game opens it, then committed as the longest-played version, so every
    // device of the account takes the imported record at its next start.
    Platform::SavedGameMetadata game;
    if (store.OpenSavedGame(player->id, ProgressSaveName(), DeviceId(options),
                            Platform::ConflictResolutionStrategy::UseLongestPlaytime,
                            game) != Platform::RequestStatus::Success)
    {
        return fail("the cloud save of '" + player->name + "' cannot be opened");
    }
    Platform::SavedGameMetadataUpdate update;
    update.playedTimeSeconds = game.totalTimePlayedSeconds + ImportPlayedSeconds;
    update.description = "Imported";
    update.requireLatest = true;
    Platform::SavedGameMetadata written;
    if (store.Commit(player->id, game, update, *bytes, written) != Platform::RequestStatus::Success)
    {
        return fail("the cloud save of '" + player->name + "' cannot be written");
    }
    std::cout << options.saveFile << ": imported as the cloud save of '" << player->name << "'" << std::endl;
    return 0;
}

} // namespace VarnelApp
