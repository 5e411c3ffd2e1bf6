/*
 * Converts keys to stable names and back, and to the text shown to the player. Both conversions
 * use one table indexed by the enum's value. KeyLabel asks the installed labeller first and falls
 * back on the table.
 */
#include "engine/input/Key.h"
#include "engine/core/TextCase.h"

#include <cctype>
#include <iterator>

namespace Engine
{

namespace
{
// In the order of Key.
// clang-format off
constexpr std::string_view Names[] = {
    "Escape", "Space", "Return", "Left", "Right", "Up", "Down", "W", "A", "S", "D", "F11", "GamepadA",
    "GamepadB", "GamepadStart", "Ctrl", "Tab", "Shift", "Alt", "Backspace", "B", "C", "E", "F", "G", "H", "I",
    "J", "K", "L", "M", "N", "O", "P", "Q", "R", "T", "U", "V", "X", "Y", "Z", "Digit0", "Digit1", "Digit2",
    "Digit3", "Digit4", "Digit5", "Digit6", "Digit7", "Digit8", "Digit9", "Minus", "Equals", "LeftBracket",
    "RightBracket", "Semicolon", "Apostrophe", "Comma", "Period", "Slash", "Backslash", "Grave", "Insert",
    "Delete", "Home", "End", "PageUp", "PageDown", "GamepadX", "GamepadY", "GamepadLeftShoulder",
    "GamepadRightShoulder"
};
// clang-format on
static_assert(std::size(Names) == static_cast<std::size_t>(Key::Count), "a name for every key");

KeyLabeller g_Labeller = nullptr;

} // namespace

std::string_view KeyName(Key key)
{
    // A value past the table, such as Key::Count, gives an empty view instead of a read out of
    // bounds.
    const auto index = static_cast<std::size_t>(key);
    return index < std::size(Names) ? Names[index] : std::string_view{};
}

std::optional<Key> KeyFromName(std::string_view name)
{
    for (std::size_t i = 0; i < std::size(Names); ++i)
    {
        // Exact and case-sensitive: "W" is found, "w" is not.
        if (Names[i] == name)
        {
            return static_cast<Key>(i);
        }
    }
    return std::nullopt;
}

void SetKeyLabeller(KeyLabeller labeller)
{
    g_Labeller = labeller;
}

std::string KeyLabel(Key key)
{
    if (g_Labeller)
    {
        // An empty label counts as no answer and falls through to the name.
        if (std::string label = g_Labeller(key); !label.empty())
        {
            return ToUpper(label);
        }
    }
    std::string_view name = KeyName(key);
    // The digit alone is enough to show: "Digit7" becomes "7".
    if (name.starts_with("Digit"))
    {
        name.remove_prefix(5);
    }
    return ToUpper(name);
}

} // namespace Engine
