#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <spdlog/fmt/fmt.h>

namespace Engine
{

// The debug log: one line per call, to stderr and to varnel.log in the data folder. The
// logs of earlier runs are kept beside it as varnel.1.log (the last run) up to
// varnel.5.log; a log that outgrows MaxFileBytes moves up the same way.
// Game code logs the exact texts its design names; tests read them back through
// LogCapture.
class Log
{
public:
    enum class Level
    {
        Info,
        Warning,
        Error
    };

    static constexpr const char* FileName = "varnel.log";
    static constexpr std::size_t MaxFileBytes = 8 * 1024 * 1024;
    static constexpr std::size_t KeptFiles = 5;

    // Adds the file sink (replacing one opened before), moving the earlier logs up one;
    // before this is called lines go to stderr only. Tools that only read leave it alone.
    static void OpenFile(const std::string& dataFolder);
    // Lines go to stderr and captures only from here.
    static void CloseFile();
    static void SetQuiet(bool quiet); // stderr off (tests), the file and captures stay
    // Lines below this level go to the file and captures only.
    static void SetConsoleLevel(Level level);
    static void Write(Level level, std::string_view line);

    static void Info(std::string_view line) { Write(Level::Info, line); }
    static void Warning(std::string_view line) { Write(Level::Warning, line); }
    static void Error(std::string_view line) { Write(Level::Error, line); }

    template <typename... Args> static void Info(fmt::format_string<Args...> format, Args&&... args)
    {
        Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args> static void Warning(fmt::format_string<Args...> format, Args&&... args)
    {
        Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args> static void Error(fmt::format_string<Args...> format, Args&&... args)
    {
        Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
    }
};

// Collects every line logged while it lives (main thread), for tests.
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Lines() const { return m_Lines; }
    bool Contains(std::string_view text) const;
    void Clear() { m_Lines.clear(); }

private:
    friend class Log;
    std::vector<std::string> m_Lines;
};

} // namespace Engine
