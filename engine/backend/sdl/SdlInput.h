#pragma once

union SDL_Event;

namespace Engine
{

// Translates SDL's input events into Engine::Input: the left mouse button is touch 0,
// fingers are touches 1 and up, the wheel, the keys the game knows (by position, so the
// layout does not move them) and every game controller, plugged in before or while the
// game runs (left stick, A, B, X, Y, Start, shoulders, d-pad as arrows).
// Per frame: HandleEvent for every polled event, then EndOfEvents once.
class SdlInput
{
public:
    // Opens the game-controller subsystem and the controllers already plugged in.
    // HandleEvent does it on first use when nobody called it.
    static void Open();
    static void HandleEvent(const SDL_Event& event);
    // Starts the engine's input frame with the real time since the previous call.
    static void EndOfEvents();
    // Closes the controllers and forgets the finger ids.
    static void Close();
};

} // namespace Engine
