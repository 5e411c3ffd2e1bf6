#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine
{

// The keys (and gamepad buttons, which behave like keys) the game listens to. Keyboard
// keys are named after where they sit on a US keyboard, not after what they print: the
// backend reads positions, so W is the key above S on any layout (Z on AZERTY).
enum class Key
{
    Escape,
    Space,
    Return,
    Left,
    Right,
    Up,
    Down,
    W,
    A,
    S,
    D,
    F11,
    GamepadA,
    GamepadB,
    GamepadStart,
    Ctrl, // either control key
    Tab,
    Shift, // either shift key
    Alt,   // either alt key
    Backspace,
    B,
    C,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    T,
    U,
    V,
    X,
    Y,
    Z,
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    Minus,
    Equals,
    LeftBracket,
    RightBracket,
    Semicolon,
    Apostrophe,
    Comma,
    Period,
    Slash,
    Backslash,
    Grave,
    Insert,
    Delete,
    Home,
    End,
    PageUp,
    PageDown,
    GamepadX,
    GamepadY,
    GamepadLeftShoulder,
    GamepadRightShoulder,
    Count
};

// Gamepad buttons are not keyboard keys: a flight key cannot be bound to one.
constexpr bool IsGamepadButton(Key key)
{
    return key == Key::GamepadA || key == Key::GamepadB || key == Key::GamepadStart || key == Key::GamepadX ||
           key == Key::GamepadY || key == Key::GamepadLeftShoulder || key == Key::GamepadRightShoulder;
}

// A stable name for the preferences ("W", "Ctrl", "Digit1"); the same for every layout.
std::string_view KeyName(Key key);
std::optional<Key> KeyFromName(std::string_view name);

// What the player's keyboard prints on the key, upper case ("Z" for W on AZERTY). The
// backend that knows the layout installs a labeller; without one the name is shown.
using KeyLabeller = std::string (*)(Key key);
void SetKeyLabeller(KeyLabeller labeller);
std::string KeyLabel(Key key);

} // namespace Engine
