#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace VarnelApp
{

// What the command line asked for.
struct Options
{
    bool headless = false;
    std::uint64_t frames = 0; // 0: until quit
    bool fixedStep = false;
    std::optional<std::uint32_t> seed;
    std::string dataDir;
    std::string configDir;
    std::string contentDir; // empty: found at run time (see Engine::Paths::ContentCandidates)
    std::string scene = "Scenes/Main Menu";
    std::string screenshot;
    std::string window; // "WIDTHxHEIGHT" points; empty: the last run's, else fitted to the display
    bool fullScreen = false;
    std::string player;
    std::string servicesFaults;
    std::string storeFaults;
    std::string advertFaults;
    std::string showAdvert; // "rewarded" or "interstitial": put one on screen once loaded
    std::string deviceId;
    // --now: the wall clock's start; it runs on from there. None: the system clock.
    std::optional<std::chrono::system_clock::time_point> now;
    std::string notification; // a message card shown once the first screen can show cards
    bool autopilot = false;
    bool verbose = false;
    int sceneIndex = 0; // autopilot: which level scene of the catalogue
    int level = 0;      // autopilot: which level of it, from 0
    std::string
        missionType;      // autopilot: fly this type's scene instead of the level's own; empty: the level's
    std::string uiScript; // steps played on the screens through the input layer

    // Subcommands.
    bool saveShow = false;
    bool saveValidate = false;
    bool profileShow = false;
    bool saveImport = false;
    std::string saveFile;

    // The help text, for problems found once the content is loaded.
    std::string usage;
};

// The project's version, as --version prints it.
const char* Version();

// "720x1280" as width and height, 16 to 16384 each; nothing for anything else.
std::optional<std::pair<int, int>> WindowSizeOf(const std::string& text);

// Parses argv. Returns the exit code to stop with (0 after --help, 2 after a bad flag
// with the problem and the usage printed), or nothing to go on.
std::optional<int> ParseOptions(int argc, char** argv, Options& options);

} // namespace VarnelApp
