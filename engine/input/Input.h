#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Event.h"
#include "engine/input/InputFrame.h"
#include "engine/input/Key.h"
#include "engine/input/Touch.h"

namespace Engine
{

// The input of the current frame: touches (the mouse with its left button held is
// touch 0), keys, wheel and the gamepad's left stick.
//
// Backends (and tests) feed raw events as they arrive; nothing changes until the next
// Update, which starts a new input frame: it applies the events in order, lets the UI
// take the touches that began over it (OnPointerFrame), and then feeds the gesture
// recognizers. Backends call Update once per frame after reading events and before
// Runtime::Step, so game code sees one consistent frame.
class Input
{
public:
    static constexpr int MouseTouchId = 0;

    // Reading: the current input frame.
    static const std::vector<Touch>& Touches() { return m_Touches; }
    static const Touch* GetTouch(int id);
    static bool GetKey(Key key) { return m_Held[Index(key)]; }
    // Down or up edges belong to the one game frame that follows the input frame.
    // A key the UI claimed this frame (it moved the focus or pressed a control) reads as not
    // gone down, so the same press does not also fire, pause or go back.
    static bool GetKeyDown(Key key) { return m_Pressed[Index(key)] && !m_Claimed[Index(key)] && IsCurrent(); }
    static bool GetKeyUp(Key key) { return m_Released[Index(key)] && IsCurrent(); }
    // The device back key: Escape, or the gamepad's B button.
    static bool BackKeyDown() { return GetKeyDown(Key::Escape) || GetKeyDown(Key::GamepadB); }
    // The fire key, which taps the screen's centre: Return, the bound fire key (Ctrl unless
    // the player moved it), or the gamepad's A or right shoulder.
    static bool FireKeyDown();
    // Space, or the gamepad's Start button.
    static bool PauseKeyDown() { return GetKeyDown(Key::Space) || GetKeyDown(Key::GamepadStart); }
    // Window pixels, origin top-left; false when the mouse is outside the window.
    static glm::vec2 MousePosition() { return m_MousePosition; }
    static bool MousePresent() { return m_MousePresent; }
    // Real seconds between the last two input frames.
    static float FrameDeltaTime() { return m_FrameDelta; }
    static float WheelDelta() { return IsCurrent() ? m_Wheel : 0.0f; }
    // Arrow keys, the bound steering keys (WASD unless the player moved them) and the left
    // stick together, each axis -1..1, y up.
    static glm::vec2 SteeringAxis();
    static glm::vec2 LeftStick() { return m_Stick; }

    // Steering pans upwards when the finger or key goes down (a flight-stick habit).
    static bool InvertVertical() { return m_InvertVertical; }
    static void SetInvertVertical(bool invert) { m_InvertVertical = invert; }
    // Sticks inside this radius count as centred.
    static constexpr float StickDeadZone = 0.2f;

    // Feeding, applied by the next Update in the order given.
    static void TouchDown(int id, glm::vec2 pixels);
    static void TouchMove(int id, glm::vec2 pixels);
    static void TouchUp(int id, glm::vec2 pixels);
    static void TouchCancel(int id);
    // The mouse: its left button is touch MouseTouchId; moving it also moves the pointer
    // the UI hovers with.
    static void MouseDown(glm::vec2 pixels);
    static void MouseUp(glm::vec2 pixels);
    static void MouseMove(glm::vec2 pixels);
    static void MouseLeave();
    static void Wheel(float notches);
    static void KeyDown(Key key);
    static void KeyUp(Key key);
    // Deflection -1..1 per axis, y up (the backend flips the device's y-down axis).
    static void SetLeftStick(glm::vec2 deflection);

    // Starts the next input frame; `realDeltaSeconds` is the real time since the last one.
    static void Update(float realDeltaSeconds);

    // During Update, after the touches are applied: the UI routes pointer events here and
    // claims what it used, so that gestures never see it.
    static Event<>& OnPointerFrame() { return m_OnPointerFrame; }
    static void ClaimTouch(int id);
    static void ClaimWheel() { m_WheelClaimed = true; }
    static bool WheelClaimed() { return m_WheelClaimed; }

    // During Update: the UI took this key press for itself (see GetKeyDown).
    static void ClaimKey(Key key) { m_Claimed[Index(key)] = true; }
    // The next key or gamepad button to go down is taken by the capture and by nobody else
    // (a "press a key" row of the settings); CapturedKey gives it once, then the capture ends.
    static void BeginKeyCapture();
    static void CancelKeyCapture() { m_Capturing = false; }
    static bool CapturingKey() { return m_Capturing; }
    static std::optional<Key> TakeCapturedKey();

    // Forgets every touch, key and pending event (the handlers of OnPointerFrame stay).
    static void Reset();

private:
    enum class RawKind
    {
        TouchDown,
        TouchMove,
        TouchUp,
        TouchCancel,
        MouseMove,
        MouseLeave,
        Wheel,
        KeyDown,
        KeyUp
    };
    struct RawEvent
    {
        RawKind kind;
        int id = 0;
        glm::vec2 position{0.0f};
        float amount = 0.0f;
        Key key = Key::Escape;
    };
    static constexpr std::size_t KeyCount = static_cast<std::size_t>(Key::Count);
    static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }

    static bool IsCurrent();
    static void BeginFrame();
    static void ApplyEvents();
    static bool Apply(const RawEvent& event);
    static Touch* FindTouch(int id);
    static InputFrame BuildGestureFrame(float realDeltaSeconds);

    inline static std::uint64_t m_FrameStamp = 0; // Time::FrameCount() when the input frame began
    inline static std::vector<RawEvent> m_Pending;
    inline static std::vector<Touch> m_Touches;
    inline static std::array<bool, KeyCount> m_Held{};
    inline static std::array<bool, KeyCount> m_Pressed{};
    inline static std::array<bool, KeyCount> m_Released{};
    inline static std::array<bool, KeyCount> m_Claimed{};
    inline static bool m_Capturing = false;
    inline static std::optional<Key> m_Captured;
    inline static glm::vec2 m_MousePosition{0.0f};
    inline static bool m_MousePresent = false;
    inline static bool m_MouseDown = false;
    inline static float m_Wheel = 0.0f;
    inline static float m_FrameDelta = 0.0f;
    inline static bool m_WheelClaimed = false;
    inline static glm::vec2 m_Stick{0.0f};
    inline static bool m_InvertVertical = false;
    inline static Event<> m_OnPointerFrame;
};

} // namespace Engine
