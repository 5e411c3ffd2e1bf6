#pragma once

namespace Engine
{

// The keys (and gamepad buttons, which behave like keys) the game listens to.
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
    Count
};

} // namespace Engine
