/*
 * Turns the text of a script into a list of checked steps, or into one message about the first
 * line that is wrong. ParseUiScript cuts the text into lines and each line into a command and its
 * argument; ParseStep picks the step from the command, checks the argument and fills in the
 * values. A bad value comes back as an empty optional, ParseStep words the problem, and
 * ParseUiScript puts the file and line before it.
 */
#include "app/varnel/UiScript.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <sstream>
#include <utility>

#include <spdlog/fmt/fmt.h>

namespace VarnelApp
{

namespace
{

// An hour of game is far past any script that tests something; a typo, not a wait.
constexpr float MaxWaitSeconds = 3600.0f;
constexpr float MaxCoordinate = 100000.0f;

// Names a script may give a key. A key missing here cannot be pressed from a script.
const std::pair<const char*, Engine::Key> KeyNames[] = {
    {"Escape", Engine::Key::Escape},
    {"Space", Engine::Key::Space},
    {"Return", Engine::Key::Return},
    {"Enter", Engine::Key::Return},
    {"Left", Engine::Key::Left},
    {"Right", Engine::Key::Right},
    {"Up", Engine::Key::Up},
    {"Down", Engine::Key::Down},
    {"W", Engine::Key::W},
    {"A", Engine::Key::A},
    {"S", Engine::Key::S},
    {"D", Engine::Key::D},
    {"F11", Engine::Key::F11},
    {"GamepadA", Engine::Key::GamepadA},
    {"GamepadB", Engine::Key::GamepadB},
    {"GamepadStart", Engine::Key::GamepadStart},
    {"Ctrl", Engine::Key::Ctrl},
};

// Strips the carriage return too, since getline leaves it on lines that end in CR LF; otherwise
// such a line holding only autopilot would be an unknown command.
std::string Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r");
    // Nothing but blanks: substr would throw if given npos as its start.
    if (first == std::string_view::npos)
    {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r");
    return std::string(text.substr(first, last - first + 1));
}

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::vector<std::string> Words(const std::string& text)
{
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string word; in >> word;)
    {
        words.push_back(word);
    }
    return words;
}

// Accepts a word only if the whole of it is one finite number. from_chars stops at the first
// character it can't use, so 12px leaves stop short of end, and it reads inf and nan as numbers,
// which isfinite then turns away.
std::optional<float> Number(const std::string& word)
{
    float value = 0.0f;
    const char* end = word.data() + word.size();
    const auto [stop, problem] = std::from_chars(word.data(), end, value);
    if (problem != std::errc() || stop != end || !std::isfinite(value))
    {
        return std::nullopt;
    }
    return value;
}

std::string KnownKeys()
{
    std::string known;
    for (const auto& [name, key] : KeyNames)
    {
        known += (known.empty() ? "" : ", ") + std::string(name);
    }
    return known;
}

// The step of one line that holds one; the problem otherwise.
std::optional<UiStep> ParseStep(const std::string& command, const std::string& argument, std::string& problem)
{
    UiStep step;
    const std::vector<std::string> words = Words(argument);
    // Fills step through its reference capture, so step must be copied into the optional only
    // after this has returned true, as the conditional expressions below do.
    const auto needsText = [&](UiStep::Kind kind, const char* what)
    {
        if (argument.empty())
        {
            problem = fmt::format("{} needs {}", command, what);
            return false;
        }
        step.kind = kind;
        step.text = argument;
        return true;
    };
    if (command == "tap")
    {
        return needsText(UiStep::Kind::Tap, "the label or name of a button") ? std::optional(step)
                                                                             : std::nullopt;
    }
    if (command == "expect")
    {
        return needsText(UiStep::Kind::Expect, "the text to look for") ? std::optional(step) : std::nullopt;
    }
    if (command == "screenshot")
    {
        return needsText(UiStep::Kind::Screenshot, "a file to write") ? std::optional(step) : std::nullopt;
    }
    if (command == "autopilot")
    {
        if (!argument.empty())
        {
            problem = "autopilot takes nothing after it";
            return std::nullopt;
        }
        step.kind = UiStep::Kind::Autopilot;
        return step;
    }
    if (command == "wait")
    {
        // Any count but one word gives no number, so "wait 2 s" fails just as "wait soon" does.
        // Both ends of the range pass.
        const std::optional<float> seconds = words.size() == 1 ? Number(words[0]) : std::nullopt;
        if (!seconds || *seconds < 0.0f || *seconds > MaxWaitSeconds)
        {
            problem = fmt::format("wait needs one number of seconds from 0 to {:g}", MaxWaitSeconds);
            return std::nullopt;
        }
        step.kind = UiStep::Kind::Wait;
        step.numbers[0] = *seconds;
        return step;
    }
    if (command == "drag")
    {
        step.kind = UiStep::Kind::Drag;
        bool ok = words.size() == 4;
        // Stops at the first bad word. "drag 360 900 0 -400" fills numbers with 360, 900, 0 and
        // -400; the zero stored for an unreadable word goes nowhere, as the step is then dropped.
        for (std::size_t i = 0; ok && i < 4; ++i)
        {
            const std::optional<float> value = Number(words[i]);
            ok = value && std::fabs(*value) <= MaxCoordinate;
            step.numbers[i] = value.value_or(0.0f);
        }
        if (!ok)
        {
            problem = "drag needs four numbers: X Y DX DY (pixels of a 720 x 1280 screen)";
            return std::nullopt;
        }
        return step;
    }
    if (command == "key")
    {
        const std::optional<Engine::Key> key = words.size() == 1 ? KeyNamed(words[0]) : std::nullopt;
        if (!key)
        {
            problem = fmt::format("key needs one key name ({})", KnownKeys());
            return std::nullopt;
        }
        step.kind = UiStep::Kind::Key;
        step.key = *key;
        return step;
    }
    problem = fmt::format("unknown step '{}' (the steps are tap, drag, wait, expect, key, screenshot and "
                          "autopilot)",
                          command);
    return std::nullopt;
}

} // namespace

bool UiScript::HasScreenshots() const
{
    return std::any_of(steps.begin(), steps.end(),
                       [](const UiStep& step) { return step.kind == UiStep::Kind::Screenshot; });
}

std::optional<Engine::Key> KeyNamed(const std::string& name)
{
    for (const auto& [known, key] : KeyNames)
    {
        if (Lower(known) == Lower(name))
        {
            return key;
        }
    }
    return std::nullopt;
}

// Sets error only on failure. Text with no steps in it is a valid, empty script.
std::optional<UiScript> ParseUiScript(const std::string& file, const std::string& text, std::string& error)
{
    UiScript script;
    script.file = file;
    std::istringstream in(text);
    int number = 0;
    for (std::string raw; std::getline(in, raw);)
    {
        // Counted before blank lines and comments are skipped, so that messages give the line's
        // place in the file, from 1.
        ++number;
        const std::string line = Trimmed(raw);
        // Only a # that comes first makes a comment; in "tap #1" it belongs to the argument.
        if (line.empty() || line.front() == '#')
        {
            continue;
        }
        // For "tap Main Menu" the gap is 3, giving "tap" and "Main Menu" with its inner space
        // kept. Without a gap, substr(0, npos) takes the whole line, while substr(npos) would
        // throw, hence the test below.
        const std::size_t gap = line.find_first_of(" \t");
        const std::string command = line.substr(0, gap);
        const std::string argument = gap == std::string::npos ? std::string() : Trimmed(line.substr(gap));
        std::string problem;
        std::optional<UiStep> step = ParseStep(command, argument, problem);
        if (!step)
        {
            error = fmt::format("{}:{}: {}", file, number, problem);
            return std::nullopt;
        }
        step->line = number;
        step->source = line;
        script.steps.push_back(std::move(*step));
    }
    return script;
}

} // namespace VarnelApp
