#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <spdlog/fmt/fmt.h>

namespace Engine
{

// The debug log: one line per call, to stderr and to varnel.log in the data folder.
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

    // Adds the file sink; before this is called lines go to stderr only.
    static void OpenFile(const std::string& dataFolder);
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
