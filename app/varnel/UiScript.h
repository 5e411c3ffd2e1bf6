#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/input/Key.h"

namespace VarnelApp
{

// One line of a `--ui-script` file.
struct UiStep
{
    enum class Kind
    {
        Tap,        // tap TEXT: the visible, interactable button labelled or named TEXT
        Drag,       // drag X Y DX DY: a one-finger pan, in pixels of a 720 x 1280 screen
        Wait,       // wait SECONDS
        Expect,     // expect TEXT: some visible text contains TEXT
        Key,        // key NAME: a press and release
        Screenshot, // screenshot FILE
        Autopilot   // autopilot: the bot flies the mission on screen until it ends
    };

    Kind kind = Kind::Wait;
    int line = 0;
    std::string source; // the line as written, for messages
    std::string text;   // tap, expect, screenshot
    float numbers[4]{}; // drag: x y dx dy; wait: seconds
    Engine::Key key = Engine::Key::Escape;
};

// A script read whole before anything runs, so a malformed line stops the run at once.
struct UiScript
{
    std::string file;
    std::vector<UiStep> steps;

    bool HasScreenshots() const;
};

// The script in `path`, or nothing with "FILE:LINE: problem" (or "FILE: problem") in error.
std::optional<UiScript> ReadUiScript(const std::string& path, std::string& error);
// The same from text already read; `file` names it in messages.
std::optional<UiScript> ParseUiScript(const std::string& file, const std::string& text, std::string& error);

// The key a script names ("Escape", "return", ...), case aside.
std::optional<Engine::Key> KeyNamed(const std::string& name);

} // namespace VarnelApp
