/*
 * Turns SDL events into calls on the engine's Input: keys and controller buttons become Key
 * presses, fingers become numbered touches, and pointer positions become picture pixels.
 * HandleEvent takes one event at a time and passes it to the helper for its kind; EndOfEvents then
 * closes the frame by updating Input with the time since the last one. Open controllers, fingers
 * that are down and the frame clock sit in one State shared by the whole process. Open runs by
 * itself on the first event, and Close releases the controllers before their subsystem.
 */
#include "engine/backend/sdl/SdlInput.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include <SDL.h>

#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"

namespace Engine
{

namespace
{
struct State
{
    bool opened = false;
    // Keyed by instance id, which removal events carry. The pointers are owned here:
    // CloseController or Close must close each one before its entry goes.
    std::map<SDL_JoystickID, SDL_GameController*> controllers;
    std::map<SDL_FingerID, int> fingers; // SDL finger -> engine touch id
    // Rises with each finger put down and returns to 1 once none is left. With 1 and 2 down,
    // lifting 1 and touching again gives 3, so a new touch never takes the id of one still held.
    int nextFingerId = 1;
    // Negative until the first EndOfEvents, which then has no earlier time to measure from.
    double lastFrameSeconds = -1.0;
};

// Built on first use, so it does not depend on the order in which other files' globals are
// initialised.
State& Get()
{
    static State state;
    return state;
}

// Keys are read by position (scancode), so the flight keys sit in the same place on every
// layout: W, A, S, D are Z, Q, S, D on AZERTY. Labels come from the layout (KeyLabelOf).
struct ScancodeKey
{
    SDL_Scancode scancode;
    Key key;
};
// Several positions may share one Key, such as both Ctrl keys. KeyLabelOf stops at the first entry
// for a Key, so the order of such entries decides which position supplies the label.
constexpr ScancodeKey ScancodeKeys[] = {
    {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_AC_BACK, Key::Escape},
    {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_RETURN, Key::Return},
    {SDL_SCANCODE_KP_ENTER, Key::Return},
    {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_F11, Key::F11},
    {SDL_SCANCODE_LCTRL, Key::Ctrl},
    {SDL_SCANCODE_RCTRL, Key::Ctrl},
    {SDL_SCANCODE_TAB, Key::Tab},
    {SDL_SCANCODE_LSHIFT, Key::Shift},
    {SDL_SCANCODE_RSHIFT, Key::Shift},
    {SDL_SCANCODE_LALT, Key::Alt},
    {SDL_SCANCODE_RALT, Key::Alt},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_A, Key::A},
    {SDL_SCANCODE_B, Key::B},
    {SDL_SCANCODE_C, Key::C},
    {SDL_SCANCODE_D, Key::D},
    {SDL_SCANCODE_E, Key::E},
    {SDL_SCANCODE_F, Key::F},
    {SDL_SCANCODE_G, Key::G},
    {SDL_SCANCODE_H, Key::H},
    {SDL_SCANCODE_I, Key::I},
    {SDL_SCANCODE_J, Key::J},
    {SDL_SCANCODE_K, Key::K},
    {SDL_SCANCODE_L, Key::L},
    {SDL_SCANCODE_M, Key::M},
    {SDL_SCANCODE_N, Key::N},
    {SDL_SCANCODE_O, Key::O},
    {SDL_SCANCODE_P, Key::P},
    {SDL_SCANCODE_Q, Key::Q},
    {SDL_SCANCODE_R, Key::R},
    {SDL_SCANCODE_S, Key::S},
    {SDL_SCANCODE_T, Key::T},
    {SDL_SCANCODE_U, Key::U},
    {SDL_SCANCODE_V, Key::V},
    {SDL_SCANCODE_W, Key::W},
    {SDL_SCANCODE_X, Key::X},
    {SDL_SCANCODE_Y, Key::Y},
    {SDL_SCANCODE_Z, Key::Z},
    {SDL_SCANCODE_0, Key::Digit0},
    {SDL_SCANCODE_1, Key::Digit1},
    {SDL_SCANCODE_2, Key::Digit2},
    {SDL_SCANCODE_3, Key::Digit3},
    {SDL_SCANCODE_4, Key::Digit4},
    {SDL_SCANCODE_5, Key::Digit5},
    {SDL_SCANCODE_6, Key::Digit6},
    {SDL_SCANCODE_7, Key::Digit7},
    {SDL_SCANCODE_8, Key::Digit8},
    {SDL_SCANCODE_9, Key::Digit9},
    {SDL_SCANCODE_MINUS, Key::Minus},
    {SDL_SCANCODE_EQUALS, Key::Equals},
    {SDL_SCANCODE_LEFTBRACKET, Key::LeftBracket},
    {SDL_SCANCODE_RIGHTBRACKET, Key::RightBracket},
    {SDL_SCANCODE_SEMICOLON, Key::Semicolon},
    {SDL_SCANCODE_APOSTROPHE, Key::Apostrophe},
    {SDL_SCANCODE_COMMA, Key::Comma},
    {SDL_SCANCODE_PERIOD, Key::Period},
    {SDL_SCANCODE_SLASH, Key::Slash},
    {SDL_SCANCODE_BACKSLASH, Key::Backslash},
    {SDL_SCANCODE_GRAVE, Key::Grave},
    {SDL_SCANCODE_INSERT, Key::Insert},
    {SDL_SCANCODE_DELETE, Key::Delete},
    {SDL_SCANCODE_HOME, Key::Home},
    {SDL_SCANCODE_END, Key::End},
    {SDL_SCANCODE_PAGEUP, Key::PageUp},
    {SDL_SCANCODE_PAGEDOWN, Key::PageDown},
};

// Empty for a position outside the table; HandleKey then drops the event.
std::optional<Key> KeyOf(SDL_Scancode scancode)
{
    for (const ScancodeKey& entry : ScancodeKeys)
    {
        if (entry.scancode == scancode)
        {
            return entry.key;
        }
    }
    return std::nullopt;
}

// What the current layout prints on a letter, digit or sign key at that position. Other
// keys (Ctrl, the arrows...) keep the engine's short name: SDL's "Left Ctrl" would name
// only one of the two.
std::string KeyLabelOf(Key key)
{
    for (const ScancodeKey& entry : ScancodeKeys)
    {
        if (entry.key == key)
        {
            const SDL_Keycode printed = SDL_GetKeyFromScancode(entry.scancode);
            // Only codes 33 to 126, the visible ASCII characters, get a label here. Keys without a
            // character, such as the arrows, have codes far above that because SDL sets a high bit
            // in them, and Space and Return fall below.
            if (printed <= SDLK_SPACE || printed >= SDLK_DELETE)
            {
                return {};
            }
            const char* name = SDL_GetKeyName(printed);
            // Copied at once, since SDL may reuse the buffer behind the name on its next call.
            return name ? std::string(name) : std::string{};
        }
    }
    return {};
}

// The D-pad gives the same Keys as the keyboard arrows, so whatever reads Key::Left answers to
// both. Buttons not listed give nothing and are ignored.
std::optional<Key> ButtonOf(std::uint8_t button)
{
    switch (button)
    {
    case SDL_CONTROLLER_BUTTON_A:
        return Key::GamepadA;
    case SDL_CONTROLLER_BUTTON_B:
        return Key::GamepadB;
    case SDL_CONTROLLER_BUTTON_START:
        return Key::GamepadStart;
    case SDL_CONTROLLER_BUTTON_X:
        return Key::GamepadX;
    case SDL_CONTROLLER_BUTTON_Y:
        return Key::GamepadY;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
        return Key::GamepadLeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
        return Key::GamepadRightShoulder;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        return Key::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        return Key::Right;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
        return Key::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        return Key::Down;
    default:
        return std::nullopt;
    }
}

// Takes a device index, which is good only for opening: indices shift as devices come and go.
// Joysticks that SDL has no controller mapping for are passed over.
void OpenController(int deviceIndex)
{
    if (!SDL_IsGameController(deviceIndex))
    {
        return;
    }
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller)
    {
        Log::Warning("Game controller {} could not be opened: {}", deviceIndex, SDL_GetError());
        return;
    }
    // Stored under the instance id, which stays the same while the device is connected, so
    // CloseController can find it again.
    Get().controllers[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller))] = controller;
}

void CloseController(SDL_JoystickID id)
{
    auto found = Get().controllers.find(id);
    if (found == Get().controllers.end())
    {
        return;
    }
    SDL_GameControllerClose(found->second);
    Get().controllers.erase(found);
    // An unplugged stick sends no further motion, so without this the last tilt would stay in
    // force.
    Input::SetLeftStick(glm::vec2(0.0f));
}

// Fingers come as fractions of the window, the mouse in window points; the game counts in
// picture pixels, which the layout places in the window (bars, density).
glm::vec2 FingerPixels(const SDL_TouchFingerEvent& finger)
{
    return Screen::Layout().FractionToPicture({finger.x, finger.y});
}

// Follows one finger from down to up under the engine id given at the start, as SDL's own finger
// ids are not small counting numbers.
void HandleFinger(const SDL_TouchFingerEvent& finger, std::uint32_t type)
{
    State& state = Get();
    if (type == SDL_FINGERDOWN)
    {
        const int id = state.nextFingerId++;
        state.fingers[finger.fingerId] = id;
        Input::TouchDown(id, FingerPixels(finger));
        return;
    }
    auto found = state.fingers.find(finger.fingerId);
    // A finger whose start was not seen, or was forgotten by Close, has no engine id: its moves
    // and release are ignored.
    if (found == state.fingers.end())
    {
        return;
    }
    if (type == SDL_FINGERMOTION)
    {
        Input::TouchMove(found->second, FingerPixels(finger));
        return;
    }
    // Only SDL_FINGERUP is left here, as HandleEvent passes just the three finger types.
    Input::TouchUp(found->second, FingerPixels(finger));
    state.fingers.erase(found);
    if (state.fingers.empty())
    {
        state.nextFingerId = 1;
    }
}

// Each event reports a single axis, so the other half of the stick is read back from Input and
// kept. A raw value of 16384 becomes about 0.5.
void HandleAxis(const SDL_ControllerAxisEvent& axis)
{
    const float value = static_cast<float>(axis.value) / 32767.0f;
    glm::vec2 stick = Input::LeftStick();
    if (axis.axis == SDL_CONTROLLER_AXIS_LEFTX)
    {
        stick.x = value;
    }
    else if (axis.axis == SDL_CONTROLLER_AXIS_LEFTY)
    {
        stick.y = -value; // SDL's stick axis points down
    }
    else
    {
        return;
    }
    Input::SetLeftStick(stick);
}

void HandleKey(const SDL_KeyboardEvent& key)
{
    // A held key counts as one press: the system's auto-repeat would otherwise send KeyDown again
    // and again.
    if (key.repeat)
    {
        return;
    }
    if (const auto mapped = KeyOf(key.keysym.scancode))
    {
        key.type == SDL_KEYDOWN ? Input::KeyDown(*mapped) : Input::KeyUp(*mapped);
    }
}

void HandleButton(const SDL_ControllerButtonEvent& button)
{
    if (const auto mapped = ButtonOf(button.button))
    {
        button.type == SDL_CONTROLLERBUTTONDOWN ? Input::KeyDown(*mapped) : Input::KeyUp(*mapped);
    }
}

void HandleWindow(const SDL_WindowEvent& window)
{
    if (window.event == SDL_WINDOWEVENT_LEAVE)
    {
        Input::MouseLeave();
    }
}

glm::vec2 MousePixels(int x, int y)
{
    return Screen::Layout().WindowToPicture({static_cast<float>(x), static_cast<float>(y)});
}
} // namespace

void SdlInput::Open()
{
    State& state = Get();
    if (state.opened)
    {
        return;
    }
    // Set before the subsystem starts, so a failure is logged once and not retried at every event,
    // since HandleEvent calls Open each time. Keyboard, mouse and touch work without controllers.
    state.opened = true;
    SetKeyLabeller(&KeyLabelOf);
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
    {
        Log::Warning("Game controllers are not available: {}", SDL_GetError());
        return;
    }
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
    {
        OpenController(i);
    }
}

void SdlInput::Close()
{
    State& state = Get();
    // Controllers are closed while their subsystem still runs; quitting it first would leave these
    // pointers dangling.
    for (auto& [id, controller] : state.controllers)
    {
        SDL_GameControllerClose(controller);
    }
    state.controllers.clear();
    state.fingers.clear();
    state.nextFingerId = 1;
    if (state.opened)
    {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
    state.opened = false;
    // Drops the pointer to KeyLabelOf, which asks SDL for the current layout.
    SetKeyLabeller(nullptr);
}

void SdlInput::HandleEvent(const SDL_Event& event)
{
    // Costs one check once opened, and lets events be handled even if nobody called Open first.
    Open();
    switch (event.type)
    {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Touches arrive as finger events; SDL's mouse copies of them would count twice.
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
        {
            return;
        }
        event.type == SDL_MOUSEBUTTONDOWN ? Input::MouseDown(MousePixels(event.button.x, event.button.y))
                                          : Input::MouseUp(MousePixels(event.button.x, event.button.y));
        return;
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID)
        {
            Input::MouseMove(MousePixels(event.motion.x, event.motion.y));
        }
        return;
    case SDL_MOUSEWHEEL:
        if (event.wheel.which != SDL_TOUCH_MOUSEID)
        {
            const float notches = static_cast<float>(event.wheel.y);
            // With natural scrolling SDL reports the direction as flipped; negating it gives the
            // wheel's own movement, so 1 becomes -1.
            Input::Wheel(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -notches : notches);
        }
        return;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        HandleFinger(event.tfinger, event.type);
        return;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        HandleKey(event.key);
        return;
    case SDL_CONTROLLERDEVICEADDED:
        // For an added device this field is a device index, but for a removed one it is an
        // instance id, which is why the two helpers take different arguments.
        OpenController(event.cdevice.which);
        return;
    case SDL_CONTROLLERDEVICEREMOVED:
        CloseController(event.cdevice.which);
        return;
    case SDL_CONTROLLERAXISMOTION:
        HandleAxis(event.caxis);
        return;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        HandleButton(event.cbutton);
        return;
    case SDL_WINDOWEVENT:
        HandleWindow(event.window);
        return;
    default:
        return;
    }
}

// Call once a frame after the last event, so that Input::Update sees the whole frame's input.
void SdlInput::EndOfEvents()
{
    State& state = Get();
    const double now = FrameLoop::MonotonicSeconds();
    // The first frame is taken as 1/60 s. Later ones are measured: calls at 10.000 and 10.033 give
    // 0.033.
    const double delta = state.lastFrameSeconds < 0.0 ? 1.0 / 60.0 : now - state.lastFrameSeconds;
    state.lastFrameSeconds = now;
    Input::Update(static_cast<float>(delta));
}

} // namespace Engine
