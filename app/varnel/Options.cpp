/*
 * Turns the command line into an Options value and decides whether the program goes on.
 * ParseOptions binds each flag to a field, parses, and then fills in what depends on the whole
 * command line, such as the autopilot's player and the chosen subcommand. ParseNow and
 * WindowSizeOf check the two values that have a form of their own, so a malformed one is refused
 * here with the usage text.
 */
#include "app/varnel/Options.h"

#include <cctype>
#include <charconv>
#include <iostream>
#include <string_view>

#include <CLI/CLI.hpp>

#include "game/data/LocalTime.h"

namespace VarnelApp
{

namespace
{
// A saved date's form ("2026-12-25T09:30:00", with an offset or "Z" or none for local time,
// seconds optionally fractional), the same without seconds ("2026-12-25T09:30"), or a date
// alone for its local midnight.
std::optional<std::chrono::system_clock::time_point> ParseNow(const std::string& text)
{
    // The full form goes first; the shorter forms are completed to it and parsed again.
    if (auto instant = Varnel::Data::LocalTime::Parse(text))
    {
        return instant;
    }
    if (text.size() == 10)
    {
        return Varnel::Data::LocalTime::Parse(text + "T00:00:00");
    }
    // Hours and minutes only: the seconds go in after the minutes, before any offset.
    if (text.size() >= 16 && text[10] == 'T' && text[13] == ':' && (text.size() == 16 || text[16] != ':'))
    {
        // "2026-12-25T09:30+01:00" is cut after 16 characters and becomes
        // "2026-12-25T09:30:00+01:00".
        return Varnel::Data::LocalTime::Parse(text.substr(0, 16) + ":00" + text.substr(16));
    }
    return std::nullopt;
}
} // namespace

const char* Version()
{
    return VARNEL_VERSION;
}

// "800x600" gives {800, 600}. Both sides must be whole numbers from 16 to 16384, joined by a
// lower-case x; anything else gives nullopt.
std::optional<std::pair<int, int>> WindowSizeOf(const std::string& text)
{
    const auto number = [](std::string_view digits) -> std::optional<int>
    {
        int value = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        // The empty test must come before front(). Requiring the parse to end at the last digit
        // refuses "800x600x2", whose second part is "600x2", and a number too big for int comes
        // back as an error.
        const bool whole = !digits.empty() && std::isdigit(static_cast<unsigned char>(digits.front())) &&
                           error == std::errc() && end == digits.data() + digits.size();
        return whole && value >= 16 && value <= 16384 ? std::optional<int>(value) : std::nullopt;
    };
    const std::string_view all(text);
    const std::size_t x = all.find('x');
    if (x == std::string_view::npos)
    {
        return std::nullopt;
    }
    const std::optional<int> width = number(all.substr(0, x));
    const std::optional<int> height = number(all.substr(x + 1));
    if (!width || !height)
    {
        return std::nullopt;
    }
    return std::pair{*width, *height};
}

// Returns nullopt when the game should go on, otherwise the exit code: 0 after help or version, 2
// after a mistake. Parsing writes straight into `options`, so after a mistake some fields may
// already be set.
std::optional<int> ParseOptions(int argc, char** argv, Options& options)
{
    CLI::App app{
        "Varnel - a jet-fighter game. Without options it opens the window and starts at the main menu."};
    app.set_help_flag("-h,--help", "Show this help and exit");
    app.set_version_flag("--version", std::string("varnel ") + Version(), "Show the version and exit");
    app.add_flag("--headless", options.headless, "Run without a window, sound or GPU");
    // Zero is refused because RunGame reads 0 as "no limit given" and then picks a headless
    // default of its own.
    app.add_option("--frames", options.frames, "Quit after this many frames")
        ->check(CLI::Range(1ull, 1ull << 40));
    app.add_flag("--fixed-step", options.fixedStep, "Every frame is 1/60 s of game time (reproducible runs)");
    // The upper bound is the largest 32-bit unsigned value.
    app.add_option("--seed", options.seed, "Seed of the random source")
        ->check(CLI::Range(0ull, 4294967295ull));
    app.add_option("--data-dir", options.dataDir,
                   "Saves, databases and logs (default $XDG_DATA_HOME/varnel)");
    app.add_option("--config-dir", options.configDir, "Preferences (default $XDG_CONFIG_HOME/varnel)");
    app.add_option("--content-dir", options.contentDir,
                   "Shipped game data (default: $VARNEL_CONTENT_DIR, else the installed share/varnel)");
    // Any text passes here; RunGame checks the scene options once the content is loaded and the
    // scenes are registered.
    app.add_option("--scene", options.scene, "First scene to load")->capture_default_str();
    app.add_option("--screenshot", options.screenshot,
                   "Write a PNG of the last frame (needs the window backend)");
    // The check answers with an empty string for a good value, and with the error text otherwise.
    app.add_option("--window", options.window,
                   "Open a window of WIDTHxHEIGHT points (headless: a pretend window of that size)")
        ->check([](const std::string& text)
                { return WindowSizeOf(text) ? std::string() : "expected WIDTHxHEIGHT"; });
    app.add_flag("--full-screen", options.fullScreen, "Start in full screen");
    app.add_option("--player", options.player, "Local player to sign in as when a sign-in asks");
    app.add_option("--services-faults", options.servicesFaults,
                   "Inject games-services faults, e.g. commit=TimeoutError,open=delay:2,swap");
    // Kept as plain text; RunGame parses it before anything starts and ends with code 2 on a
    // mistake.
    app.add_option("--store-faults", options.storeFaults,
                   "Inject local-store faults, e.g. purchase=PaymentDeclined:1,init,delay=2");
    CLI::Option* uiScript = app.add_option(
        "--ui-script", options.uiScript,
        "Play the steps of this file on the screens (tap, drag, wait, expect, key, screenshot, "
        "autopilot); exit code 1 at the first step that fails");
    app.add_option("--advert-faults", options.advertFaults,
                   "Inject advert faults, e.g. load=NoFill, load=timeout, show=fail, delay=3");
    app.add_option("--show-advert", options.showAdvert, "Debug: show an advert once it has loaded")
        ->check(CLI::IsMember({"rewarded", "interstitial"}));
    app.add_option("--device-id", options.deviceId,
                   "Pretend to be this device (default: this data folder's own id)");
    app.add_option("--show-notification", options.notification,
                   "Show a message card on the first screen that shows cards (\"TITLE|TEXT\")");
    app.add_flag("--autopilot", options.autopilot, "Let the bot fly the selected mission")
        ->excludes(uiScript); // a script flies with its own autopilot step
    app.add_option("--scene-index", options.sceneIndex, "Autopilot: level scene of the catalogue, from 0")
        ->check(CLI::Range(0, 1000));
    app.add_option("--level", options.level, "Autopilot: level of that scene, from 0")
        ->check(CLI::Range(0, 1000));
    // The spellings must match LevelTypeExtension::Name: StartAutopilot compares them exactly and
    // would fly the level's own mission for a name it does not find.
    app.add_option("--mission-type", options.missionType,
                   "Autopilot: fly this mission type's scene of the world at the level's difficulty")
        ->check(CLI::IsMember({"Exploration", "Combat", "Survival", "CoOp", "Boss"}));
    // A function option, because the text must be converted and not just stored. The
    // ValidationError it throws is a ParseError, so it ends in the last catch below with code 2.
    app.add_option_function<std::string>(
           "--now",
           [&options](const std::string& text)
           {
               options.now = ParseNow(text);
               if (!options.now)
               {
                   throw CLI::ValidationError("--now",
                                              "\"" + text +
                                                  "\" is not a date and time such as 2026-12-25T09:30:00 "
                                                  "(local), 2026-12-25T09:30:00+01:00 or 2026-12-25");
               }
           },
           "Start the game's clock at this local date and time (ISO 8601); it runs on from there")
        ->type_name("ISO8601");
    app.add_flag("--verbose", options.verbose, "Print every log line, not only warnings and errors");
    app.fallthrough();

    CLI::App* save = app.add_subcommand("save", "Inspect, check and restore cloud saves");
    save->require_subcommand(1);
    // Hands options that `save` does not know up to the main program. Both this and the same call
    // on `show` are needed for `varnel save show --data-dir DIR` to reach --data-dir, two levels
    // up.
    save->fallthrough();
    CLI::App* show = save->add_subcommand("show", "Print a player's cloud save as JSON");
    // Writes the same field as the main --player, so the name may stand before or after the
    // subcommand.
    show->add_option("--player", options.player, "Local player (default: the last one signed in)");
    CLI::App* validate = save->add_subcommand("validate", "Check a save file and say what is wrong");
    validate->add_option("FILE", options.saveFile, "The save file")->required();
    CLI::App* import =
        save->add_subcommand("import", "Check a save file and make it the player's cloud save");
    import->add_option("FILE", options.saveFile, "The save file")->required();
    import->add_option("--player", options.player, "Local player (default: the last one signed in)");
    show->fallthrough();
    validate->fallthrough();
    import->fallthrough();

    CLI::App* profile = app.add_subcommand("profile", "Inspect a player's profile");
    profile->require_subcommand(1);
    profile->fallthrough();
    CLI::App* profileShow = profile->add_subcommand(
        "show", "Print a player's rank, counters, achievements and leaderboards as JSON");
    profileShow->add_option("--player", options.player, "Local player (default: the last one signed in)");
    profileShow->fallthrough();

    // Help and version arrive as exceptions derived from ParseError, so their handlers must come
    // before the general one, or asking for help would end with code 2.
    try
    {
        app.parse(argc, argv);
    }
    catch (const CLI::CallForHelp&)
    {
        std::cout << app.help();
        return 0;
    }
    catch (const CLI::CallForVersion& version)
    {
        std::cout << version.what() << std::endl;
        return 0;
    }
    catch (const CLI::ParseError& error)
    {
        std::cerr << "varnel: " << error.what() << "\n\n" << app.help();
        return 2;
    }
    // Has to wait until parsing is done, so that a --player given anywhere on the line wins over
    // this default.
    if (options.autopilot && options.player.empty())
    {
        options.player = "autopilot"; // the bot needs a signed-in player for its result to be kept
    }
    // The parser is gone when this function returns, but RunGame still prints the usage when the
    // scene options or advert faults turn out wrong.
    options.usage = app.help();
    // RunGame looks at these flags before it opens the log or a window, and returns right after
    // the chosen tool.
    options.saveShow = show->parsed();
    options.saveValidate = validate->parsed();
    options.profileShow = profileShow->parsed();
    options.saveImport = import->parsed();
    return std::nullopt;
}

} // namespace VarnelApp
