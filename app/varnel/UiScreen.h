#pragma once

#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

namespace Engine
{
class Selectable;
}

namespace VarnelApp
{

// What a player can see and press on the screens now, as a script names it.
class UiScreen
{
public:
    struct Found
    {
        std::vector<Engine::Selectable*> tappable; // a tap at its centre reaches it
        std::vector<Engine::Selectable*> blocked;  // shown but disabled or covered
    };

    // Controls (buttons, toggles) whose label (whitespace runs read as one space) or object
    // name is `text`; "Parent/Name" names one inside an object called Parent (at any depth).
    static Found Buttons(const std::string& text);
    // Where a tap on the button lands, in window pixels.
    static glm::vec2 Centre(const Engine::Selectable& button);
    // "Parent/Name" of a button: its nearest ancestor that is not a bare holder, then it.
    static std::string PathOf(const Engine::Selectable& button);

    // Whether a visible text holds `text` (whitespace runs, line breaks too, read as one space).
    // A text under a nearly opaque panel drawn above it (the loading screen) is not visible.
    static bool TextShown(const std::string& text);
    // The visible texts in the order they are drawn, for a message when an expected one is missing.
    static std::vector<std::string> ShownTexts();

    static std::string Collapsed(const std::string& text);
};

} // namespace VarnelApp
