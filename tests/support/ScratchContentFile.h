#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace VarnelTest
{

// A content file of the test's own, written to the temp folder and removed with the object,
// for loaders to read what a broken or hand-made file says.
class ScratchContentFile
{
public:
    explicit ScratchContentFile(const std::string& text)
        : m_Path(std::filesystem::temp_directory_path() /
                 ("varnel-content-" + std::to_string(::getpid()) + "-" + std::to_string(++m_Count) + ".json"))
    {
        std::ofstream(m_Path) << text;
    }
    ~ScratchContentFile() { std::filesystem::remove(m_Path); }
    ScratchContentFile(const ScratchContentFile&) = delete;
    ScratchContentFile& operator=(const ScratchContentFile&) = delete;

    const std::filesystem::path& Path() const { return m_Path; }
    // How a loader's log line starts for `field` of this file.
    std::string Names(const std::string& field) const { return m_Path.string() + ": " + field; }

private:
    inline static int m_Count = 0;
    std::filesystem::path m_Path;
};

} // namespace VarnelTest
