/*
 * Sends each log line through one shared spdlog logger to stderr and, between OpenFile and
 * CloseFile, to a rotating file, then copies it into every registered LogCapture. The logger and
 * its stderr sink are built by State() on first use, so logging works before a file is opened.
 * Opening and closing the file only add or remove one sink on that logger.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <vector>

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include "engine/core/Paths.h"

namespace Engine
{
namespace
{

struct LogState
{
    // Held while the file sink or the captures change and while a line is written. It is not
    // recursive, so code that holds it must log through the logger itself, not through Log::Write.
    std::mutex mutex;
    std::shared_ptr<spdlog::logger> logger;
    std::shared_ptr<spdlog::sinks::stderr_sink_mt> stderrSink;
    std::shared_ptr<spdlog::sinks::sink> fileSink; // none until OpenFile
    std::vector<LogCapture*> captures;
};

LogState& State()
{
    static LogState state;
    if (!state.logger)
    {
        state.stderrSink = std::make_shared<spdlog::sinks::stderr_sink_mt>();
        state.logger = std::make_shared<spdlog::logger>("varnel", state.stderrSink);
        // Reaches only the sinks attached at this moment, which is why OpenFile gives the file
        // sink its own pattern.
        state.logger->set_pattern("[%H:%M:%S.%e] [%l] %v");
        // Info lines may stay buffered until a warning or error follows.
        state.logger->flush_on(spdlog::level::warn);
    }
    return state;
}

spdlog::level::level_enum ToSpdlog(Log::Level level)
{
    switch (level)
    {
    case Log::Level::Warning:
        return spdlog::level::warn;
    case Log::Level::Error:
        return spdlog::level::err;
    default:
        return spdlog::level::info;
    }
}

// The caller holds the mutex.
void DropFileSink(LogState& state)
{
    if (!state.fileSink)
    {
        return;
    }
    // Pushes out buffered info lines before the last references to the sink held here go.
    state.fileSink->flush();
    std::erase(state.logger->sinks(), state.fileSink);
    state.fileSink.reset();
}

} // namespace

void Log::OpenFile(const std::string& dataFolder)
{
    // Before the lock: a folder that cannot be made is itself logged.
    Paths::EnsurePrivateFolder(dataFolder);
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    DropFileSink(state);
    try
    {
        // The previous runs' logs move up one (varnel.1.log, varnel.2.log, ...) instead of
        // being emptied: the run that went wrong is often the one before this.
        auto fileSink = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(dataFolder + "/" + FileName,
                                                                               MaxFileBytes, KeptFiles, true);
        fileSink->set_pattern("[%Y-%m-%d %H:%M:%S.%e] [%l] %v");
        state.fileSink = fileSink;
        state.logger->sinks().push_back(fileSink);
    }
    catch (const spdlog::spdlog_ex& failure)
    {
        state.logger->warn("The log file in {} could not be opened: {}", dataFolder, failure.what());
    }
}

void Log::CloseFile()
{
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    DropFileSink(state);
}

void Log::SetConsoleLevel(Level level)
{
    auto& state = State();
    state.stderrSink->set_level(ToSpdlog(level));
}

void Log::SetQuiet(bool quiet)
{
    LogState& state = State();
    // SetConsoleLevel writes this same sink level, so the later call wins: SetQuiet(false) lets
    // info lines through again even after SetConsoleLevel(Warning).
    state.stderrSink->set_level(quiet ? spdlog::level::off : spdlog::level::trace);
}

void Log::Write(Level level, std::string_view line)
{
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    // Passed as an argument, so braces in the line are not read as format fields.
    state.logger->log(ToSpdlog(level), "{}", line);
    for (LogCapture* capture : state.captures)
    {
        capture->m_Lines.emplace_back(line);
    }
}

LogCapture::LogCapture()
{
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.captures.push_back(this);
}

LogCapture::~LogCapture()
{
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    std::erase(state.captures, this);
}

bool LogCapture::Contains(std::string_view text) const
{
    return std::any_of(m_Lines.begin(), m_Lines.end(),
                       [text](const std::string& line) { return line.find(text) != std::string::npos; });
}

} // namespace Engine
