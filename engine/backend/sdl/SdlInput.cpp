#include "engine/backend/sdl/SdlInput.h"

#include <cstdint>
#include <map>
#include <optional>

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
    std::map<SDL_JoystickID, SDL_GameController*> controllers;
    std::map<SDL_FingerID, int> fingers; // SDL finger -> engine touch id
    int nextFingerId = 1;
    double lastFrameSeconds = -1.0;
};

State& Get()
{
    static State state;
    return state;
}

std::optional<Key> KeyOf(SDL_Keycode code)
{
    switch (code)
    {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return Key::Escape;
    case SDLK_SPACE:
        return Key::Space;
    case SDLK_RETURN:
        return Key::Return;
    case SDLK_LEFT:
        return Key::Left;
    case SDLK_RIGHT:
        return Key::Right;
    case SDLK_UP:
        return Key::Up;
    case SDLK_DOWN:
        return Key::Down;
    case SDLK_w:
        return Key::W;
    case SDLK_a:
        return Key::A;
    case SDLK_s:
        return Key::S;
    case SDLK_d:
        return Key::D;
    case SDLK_F11:
        return Key::F11;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
        return Key::Ctrl;
    default:
        return std::nullopt;
    }
}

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
    Input::SetLeftStick(glm::vec2(0.0f));
}

// Fingers come as fractions of the window, the mouse in window points; the game counts in
// picture pixels, which the layout places in the window (bars, density).
glm::vec2 FingerPixels(const SDL_TouchFingerEvent& finger)
{
    return Screen::Layout().FractionToPicture({finger.x, finger.y});
}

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
    if (found == state.fingers.end())
    {
        return;
    }
    if (type == SDL_FINGERMOTION)
    {
        Input::TouchMove(found->second, FingerPixels(finger));
        return;
    }
    Input::TouchUp(found->second, FingerPixels(finger));
    state.fingers.erase(found);
    if (state.fingers.empty())
    {
        state.nextFingerId = 1;
    }
}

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
    if (key.repeat)
    {
        return;
    }
    if (const auto mapped = KeyOf(key.keysym.sym))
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
    state.opened = true;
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
}

void SdlInput::HandleEvent(const SDL_Event& event)
{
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

void SdlInput::EndOfEvents()
{
    State& state = Get();
    const double now = FrameLoop::MonotonicSeconds();
    const double delta = state.lastFrameSeconds < 0.0 ? 1.0 / 60.0 : now - state.lastFrameSeconds;
    state.lastFrameSeconds = now;
    Input::Update(static_cast<float>(delta));
}

} // namespace Engine
