#include "engine/core/Log.h"

#include <algorithm>
#include <filesystem>
#include <mutex>

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

namespace Engine
{
namespace
{

struct LogState
{
    std::mutex mutex;
    std::shared_ptr<spdlog::logger> logger;
    std::shared_ptr<spdlog::sinks::stderr_sink_mt> stderrSink;
    std::vector<LogCapture*> captures;
};

LogState& State()
{
    static LogState state;
    if (!state.logger)
    {
        state.stderrSink = std::make_shared<spdlog::sinks::stderr_sink_mt>();
        state.logger = std::make_shared<spdlog::logger>("varnel", state.stderrSink);
        state.logger->set_pattern("[%H:%M:%S.%e] [%l] %v");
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

} // namespace

void Log::OpenFile(const std::string& dataFolder)
{
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    std::error_code error;
    std::filesystem::create_directories(dataFolder, error);
    try
    {
        auto fileSink = std::make_shared<spdlog::sinks::basic_file_sink_mt>(dataFolder + "/varnel.log", true);
        fileSink->set_pattern("[%Y-%m-%d %H:%M:%S.%e] [%l] %v");
        state.logger->sinks().push_back(fileSink);
    }
    catch (const spdlog::spdlog_ex& failure)
    {
        state.logger->warn("The log file in {} could not be opened: {}", dataFolder, failure.what());
    }
}

void Log::SetConsoleLevel(Level level)
{
    auto& state = State();
    state.stderrSink->set_level(ToSpdlog(level));
}

void Log::SetQuiet(bool quiet)
{
    LogState& state = State();
    state.stderrSink->set_level(quiet ? spdlog::level::off : spdlog::level::trace);
}

void Log::Write(Level level, std::string_view line)
{
    LogState& state = State();
    std::lock_guard lock(state.mutex);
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
