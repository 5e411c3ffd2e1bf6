// The game as a player starts it: the varnel program in its own process, timed from
// outside. Start-up (process start to the first presented frame, and to the main menu
// taking input), the CPU the idle main menu costs at Medium and High, and the peak
// resident memory at the main menu and in a mission, with a window and headless (the
// headless figure is the game's own share: no GL driver, no window system).
//
// The game reports the two start-up moments with --verbose ("First frame presented",
// "Fully drawn"); their arrival on the pipe is timed here. With no DISPLAY the game draws
// into SDL's offscreen window; run under xvfb-run for the X11 path:
//   xvfb-run -a -s "-screen 0 1280x1400x24" build-bench/bench/StartUpBenchmark
// VARNEL_GAME=/path/to/varnel measures another build of the game.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

extern char** environ;

namespace
{

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

std::string GamePath()
{
    const char* chosen = std::getenv("VARNEL_GAME");
    return chosen && *chosen ? chosen : VARNEL_GAME_EXECUTABLE;
}

void PrepareEnvironment()
{
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const char* display = std::getenv("DISPLAY");
    if ((!display || !*display) && !std::getenv("WAYLAND_DISPLAY"))
    {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
    }
}

// A fresh data and config folder, with the preferences the run asks for.
struct Folders
{
    explicit Folders(const std::string& name)
    {
        root = fs::temp_directory_path() / ("varnel-bench-" + name + "-" + std::to_string(getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "config");
        fs::create_directories(root / "data");
    }
    ~Folders() { fs::remove_all(root); }
    Folders(const Folders&) = delete;
    Folders& operator=(const Folders&) = delete;

    void SetPerformanceLevel(int level) const
    {
        std::ofstream(root / "config" / "preferences.json") << "{\"Performance\": " << level << "}\n";
    }
    std::vector<std::string> Arguments() const
    {
        return {"--data-dir",   (root / "data").string(),
                "--config-dir", (root / "config").string(),
                "--player",     "bench",
                "--verbose"};
    }

    fs::path root;
};

// One run of the game with its log on a pipe.
class GameProcess
{
public:
    struct Line
    {
        double seconds; // since the process was started
        std::string text;
    };

    explicit GameProcess(const std::vector<std::string>& arguments)
    {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0)
        {
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
        const std::string program = GamePath();
        std::vector<std::string> all = {program};
        all.insert(all.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (std::string& argument : all)
        {
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);
        m_Start = Clock::now();
        if (posix_spawn(&m_Pid, program.c_str(), &actions, nullptr, argv.data(), environ) != 0)
        {
            m_Pid = -1;
        }
        posix_spawn_file_actions_destroy(&actions);
        close(pipeEnds[1]);
        m_Pipe = pipeEnds[0];
    }
    ~GameProcess()
    {
        if (m_Pid > 0 && !m_Reaped)
        {
            kill(m_Pid, SIGKILL);
            Wait();
        }
        if (m_Pipe >= 0)
        {
            close(m_Pipe);
        }
    }
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    bool Started() const { return m_Pid > 0; }
    double Elapsed() const { return std::chrono::duration<double>(Clock::now() - m_Start).count(); }

    // Reads the log until a line containing `text` arrives (that line), the process ends
    // or `timeoutSeconds` pass (nothing).
    std::optional<Line> WaitForLine(const std::string& text, double timeoutSeconds)
    {
        const double until = Elapsed() + timeoutSeconds;
        for (;;)
        {
            while (m_Next < m_Lines.size())
            {
                const Line& line = m_Lines[m_Next++];
                if (line.text.find(text) != std::string::npos)
                {
                    return line;
                }
            }
            if (m_Ended || Elapsed() >= until || !ReadSome(until - Elapsed()))
            {
                return std::nullopt;
            }
        }
    }

    // Seconds of CPU the whole process (every thread) has used so far.
    double CpuSeconds() const
    {
        std::ifstream stat("/proc/" + std::to_string(m_Pid) + "/stat");
        std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
        const std::size_t afterName = text.rfind(')');
        if (afterName == std::string::npos)
        {
            return 0.0;
        }
        std::istringstream fields(text.substr(afterName + 2));
        std::string field;
        double ticks = 0.0;
        // Fields 14 and 15 of the file (utime, stime); the state is field 3.
        for (int index = 3; index <= 15 && fields >> field; ++index)
        {
            if (index >= 14)
            {
                ticks += std::stod(field);
            }
        }
        return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
    }

    // Asks the game to quit as closing the window does.
    void Terminate() const { kill(m_Pid, SIGTERM); }

    // Waits for the end; the exit code, and the peak resident set in bytes.
    int Wait(double* peakBytes = nullptr)
    {
        while (!m_Ended && ReadSome(1.0))
        {
        }
        int status = 0;
        rusage usage{};
        if (!m_Reaped && wait4(m_Pid, &status, 0, &usage) == m_Pid)
        {
            m_Reaped = true;
            m_PeakBytes = static_cast<double>(usage.ru_maxrss) * 1024.0;
            m_Exit = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        if (peakBytes)
        {
            *peakBytes = m_PeakBytes;
        }
        return m_Exit;
    }

private:
    bool ReadSome(double timeoutSeconds)
    {
        pollfd watched{m_Pipe, POLLIN, 0};
        const int ready = poll(&watched, 1, static_cast<int>(std::max(0.0, timeoutSeconds) * 1000.0) + 1);
        if (ready <= 0)
        {
            return ready == 0;
        }
        char buffer[4096];
        const ssize_t count = read(m_Pipe, buffer, sizeof buffer);
        if (count <= 0)
        {
            m_Ended = true;
            return false;
        }
        const double now = Elapsed();
        m_Partial.append(buffer, static_cast<std::size_t>(count));
        for (std::size_t end = m_Partial.find('\n'); end != std::string::npos; end = m_Partial.find('\n'))
        {
            m_Lines.push_back({now, m_Partial.substr(0, end)});
            m_Partial.erase(0, end + 1);
        }
        return true;
    }

    pid_t m_Pid = -1;
    int m_Pipe = -1;
    Clock::time_point m_Start;
    std::vector<Line> m_Lines;
    std::size_t m_Next = 0;
    std::string m_Partial;
    bool m_Ended = false;
    bool m_Reaped = false;
    double m_PeakBytes = 0.0;
    int m_Exit = -1;
};

// The number after `key` in the line ("frame 4," gives 4 for "frame ").
double NumberAfter(const std::string& line, const std::string& key)
{
    const std::size_t at = line.find(key);
    return at == std::string::npos ? -1.0 : std::atof(line.c_str() + at + key.size());
}

constexpr double Timeout = 30.0;
constexpr double MiB = 1024.0 * 1024.0;

// The player's first start makes the account; every measured start is a returning one.
void SignInOnce(const Folders& folders)
{
    std::vector<std::string> arguments = folders.Arguments();
    arguments.insert(arguments.end(), {"--frames", "60"});
    GameProcess first(arguments);
    first.Wait();
}

void StartUp(benchmark::State& state)
{
    PrepareEnvironment();
    static Folders folders("start-up");
    static const bool prepared = (SignInOnce(folders), true);
    (void)prepared;
    for (auto _ : state)
    {
        std::vector<std::string> arguments = folders.Arguments();
        arguments.insert(arguments.end(), {"--frames", "20"});
        GameProcess game(arguments);
        const auto presented = game.WaitForLine("First frame presented", Timeout);
        const auto drawn = game.WaitForLine("Fully drawn", Timeout);
        double peak = 0.0;
        const int exit = game.Wait(&peak);
        if (!presented || !drawn || exit != 0)
        {
            state.SkipWithError("the game did not show an interactive main menu");
            return;
        }
        state.SetIterationTime(presented->seconds);
        state.counters["first_frame_ms"] = presented->seconds * 1000.0;
        state.counters["interactive_ms"] = drawn->seconds * 1000.0;
        state.counters["interactive_frame"] = NumberAfter(drawn->text, "frame ");
    }
}
BENCHMARK(StartUp)->Iterations(1)->Repetitions(10)->UseManualTime()->Unit(benchmark::kMillisecond);

// Ten seconds of the main menu with nobody touching it, from a second after it takes input.
void IdleMainMenu(benchmark::State& state)
{
    PrepareEnvironment();
    constexpr double Settle = 1.0;
    constexpr double Window = 10.0;
    for (auto _ : state)
    {
        Folders folders("idle-menu");
        SignInOnce(folders);
        folders.SetPerformanceLevel(static_cast<int>(state.range(0)));
        GameProcess game(folders.Arguments());
        const auto drawn = game.WaitForLine("Fully drawn", Timeout);
        if (!drawn)
        {
            state.SkipWithError("the main menu did not come up");
            return;
        }
        game.WaitForLine("never logged", Settle);
        const double cpuStart = game.CpuSeconds();
        const double wallStart = game.Elapsed();
        game.WaitForLine("never logged", Window);
        const double cpu = game.CpuSeconds() - cpuStart;
        const double wall = game.Elapsed() - wallStart;
        game.Terminate();
        const auto ran = game.WaitForLine("Ran ", Timeout);
        double peak = 0.0;
        game.Wait(&peak);
        state.SetIterationTime(wall);
        state.counters["cpu_percent_of_a_core"] = 100.0 * cpu / wall;
        if (ran)
        {
            // Frames from the fully drawn one to the last, over the time between them.
            const double frames = NumberAfter(ran->text, "Ran ") - NumberAfter(drawn->text, "frame ");
            const double seconds = NumberAfter(ran->text, "s (") - NumberAfter(drawn->text, ", ") / 1000.0;
            state.counters["fps"] = seconds > 0.0 ? frames / seconds : 0.0;
        }
        state.counters["peak_MiB"] = peak / MiB;
    }
}
BENCHMARK(IdleMainMenu)
    ->ArgName("level")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

// Peak resident memory of a run: the main menu for five seconds, or the autopilot's first
// mission of the first world for twenty seconds of flight and loading; with a window and
// headless (arg 1).
void PeakMemory(benchmark::State& state)
{
    PrepareEnvironment();
    const bool mission = state.range(0) != 0;
    const bool headless = state.range(1) != 0;
    for (auto _ : state)
    {
        Folders folders("memory");
        folders.SetPerformanceLevel(2);
        std::vector<std::string> arguments = folders.Arguments();
        arguments.insert(arguments.end(), {"--frames", mission ? "1800" : "300"});
        if (mission)
        {
            arguments.insert(arguments.end(), {"--autopilot", "--fixed-step"});
        }
        if (headless)
        {
            arguments.push_back("--headless");
        }
        GameProcess game(arguments);
        double peak = 0.0;
        const double started = game.Elapsed();
        if (game.Wait(&peak) != 0)
        {
            state.SkipWithError("the game did not run to its end");
            return;
        }
        state.SetIterationTime(game.Elapsed() - started);
        state.counters["peak_MiB"] = peak / MiB;
    }
}
BENCHMARK(PeakMemory)
    ->ArgNames({"mission", "headless"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

} // namespace
