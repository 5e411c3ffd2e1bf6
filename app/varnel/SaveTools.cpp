#include "app/varnel/SaveTools.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "game/data/SaveValidator.h"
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

int ValidateSave(const Options& options)
{
    std::string error;
    // One byte past the commit's limit is enough to know the file is too large, even if it grows.
    constexpr std::size_t limit = Platform::MaxSavedGameContentBytes;
    const std::optional<Varnel::Data::Bytes> bytes = ReadSaveFile(options.saveFile, limit + 1, error);
    if (!bytes)
    {
        std::cerr << "varnel save validate: " << options.saveFile << ": " << error << std::endl;
        return 1;
    }
    std::vector<std::string> problems;
    if (bytes->empty())
    {
        // The service reads a never-written game as empty, but the game never writes one.
        problems.emplace_back("empty: a save file holds the JSON record");
    }
    else if (bytes->size() > limit)
    {
        problems.push_back("larger than a saved game can be (" + std::to_string(limit) + " bytes at most)");
    }
    else
    {
        for (const auto& problem : Varnel::Data::SaveValidator::Validate(*bytes))
        {
            problems.push_back(Varnel::Data::SaveValidator::Describe(problem));
        }
    }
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

} // namespace VarnelApp
