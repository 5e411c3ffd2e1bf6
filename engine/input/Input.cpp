/*
 * Queues raw device events and turns them into one consistent frame of touches, keys, wheel and
 * mouse state. Update runs in a fixed order: BeginFrame drops the last frame's edges, ApplyEvents
 * plays the queue, OnPointerFrame lets its handlers claim input, and the gesture dispatcher then
 * gets what is left. Touch, mouse, wheel and key calls append to m_Pending, while SetLeftStick
 * takes effect at once. All state is static and shared by the whole program.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>
#include <set>

#include <glm/geometric.hpp>

#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/GestureDispatcher.h"
#include "engine/input/KeyBindings.h"

namespace Engine
{

namespace
{
// Every Runtime::Reset forgets the input too.
[[maybe_unused]] const bool g_ResetWithRuntime = Runtime::AddResetStep(&Input::Reset);

// Screen units are pixels of a 720 x 1280 screen, scaled by the geometric mean of the
// width and height ratios so that a wider or taller window counts both ways.
float UnitsPerPixel()
{
    // A size of 0 counts as 1, which keeps the division below finite.
    const float width = static_cast<float>(std::max(1, Screen::Width()));
    const float height = static_cast<float>(std::max(1, Screen::Height()));
    // A 1440 x 2560 window gives sqrt(2 * 2) = 2, so one pixel is 0.5 units.
    return 1.0f / std::sqrt((width / 720.0f) * (height / 1280.0f));
}
} // namespace

const Touch* Input::GetTouch(int id)
{
    return FindTouch(id);
}

Touch* Input::FindTouch(int id)
{
    auto found =
        std::find_if(m_Touches.begin(), m_Touches.end(), [id](const Touch& t) { return t.id == id; });
    return found == m_Touches.end() ? nullptr : &*found;
}

glm::vec2 Input::SteeringAxis()
{
    using Action = KeyBindings::Action;
    glm::vec2 axis{0.0f};
    // An arrow and its bound key held together count once, and opposite directions cancel to 0.
    axis.x += (GetKey(Key::Right) || GetKey(KeyBindings::Get(Action::SteerRight))) ? 1.0f : 0.0f;
    axis.x -= (GetKey(Key::Left) || GetKey(KeyBindings::Get(Action::SteerLeft))) ? 1.0f : 0.0f;
    axis.y += (GetKey(Key::Up) || GetKey(KeyBindings::Get(Action::SteerUp))) ? 1.0f : 0.0f;
    axis.y -= (GetKey(Key::Down) || GetKey(KeyBindings::Get(Action::SteerDown))) ? 1.0f : 0.0f;
    // The dead zone tests the length of the deflection, not each axis. Past it the stick adds its
    // full value, so Right plus a stick at 0.5 makes 1.5, which the clamp brings back to 1.
    if (glm::length(m_Stick) > StickDeadZone)
    {
        axis += m_Stick;
    }
    return glm::clamp(axis, glm::vec2(-1.0f), glm::vec2(1.0f));
}

bool Input::FireKeyDown()
{
    return GetKeyDown(Key::Return) || GetKeyDown(KeyBindings::Get(KeyBindings::Action::Fire)) ||
           GetKeyDown(Key::GamepadA) || GetKeyDown(Key::GamepadRightShoulder);
}

void Input::BeginKeyCapture()
{
    m_Capturing = true;
    // Drops a key from an earlier capture that nobody took, so it can't pass for the new answer.
    m_Captured.reset();
}

std::optional<Key> Input::TakeCapturedKey()
{
    std::optional<Key> key = m_Captured;
    m_Captured.reset();
    return key;
}

void Input::TouchDown(int id, glm::vec2 pixels)
{
    m_Pending.push_back({RawKind::TouchDown, id, pixels});
}
void Input::TouchMove(int id, glm::vec2 pixels)
{
    m_Pending.push_back({RawKind::TouchMove, id, pixels});
}
void Input::TouchUp(int id, glm::vec2 pixels)
{
    m_Pending.push_back({RawKind::TouchUp, id, pixels});
}
void Input::TouchCancel(int id)
{
    m_Pending.push_back({RawKind::TouchCancel, id});
}

void Input::MouseDown(glm::vec2 pixels)
{
    // Moving before m_MouseDown is set updates only the pointer; the touch itself starts with the
    // TouchDown below.
    MouseMove(pixels);
    m_MouseDown = true;
    TouchDown(MouseTouchId, pixels);
}

void Input::MouseUp(glm::vec2 pixels)
{
    // The button still counts as down here, so a drag gets its last TouchMove before the TouchUp.
    MouseMove(pixels);
    // A release whose press was never fed, or was forgotten by Reset, ends no touch.
    if (m_MouseDown)
    {
        m_MouseDown = false;
        TouchUp(MouseTouchId, pixels);
    }
}

void Input::MouseMove(glm::vec2 pixels)
{
    m_Pending.push_back({RawKind::MouseMove, 0, pixels});
    if (m_MouseDown)
    {
        TouchMove(MouseTouchId, pixels);
    }
}

void Input::MouseLeave()
{
    m_Pending.push_back({RawKind::MouseLeave});
}
void Input::Wheel(float notches)
{
    m_Pending.push_back({RawKind::Wheel, 0, {}, notches});
}
void Input::KeyDown(Key key)
{
    m_Pending.push_back({RawKind::KeyDown, 0, {}, 0.0f, key});
}
void Input::KeyUp(Key key)
{
    m_Pending.push_back({RawKind::KeyUp, 0, {}, 0.0f, key});
}
void Input::SetLeftStick(glm::vec2 deflection)
{
    m_Stick = glm::clamp(deflection, glm::vec2(-1.0f), glm::vec2(1.0f));
}

void Input::ClaimTouch(int id)
{
    if (Touch* touch = FindTouch(id))
    {
        // BeginFrame leaves this flag alone, so a claimed touch stays hidden from gestures in
        // later frames too.
        touch->overUi = true;
    }
}

void Input::Update(float realDeltaSeconds)
{
    BeginFrame();
    m_FrameDelta = std::max(0.0f, realDeltaSeconds);
    ApplyEvents();
    // Handlers must claim during this call, as the gesture frame is built right after it.
    m_OnPointerFrame.Raise();
    GestureDispatcher::Instance().Process(BuildGestureFrame(realDeltaSeconds));
}

bool Input::IsCurrent()
{
    // Once the game's frame count moves on without a new Update, edges and wheel read as nothing,
    // so one press is not seen twice.
    return m_FrameStamp == Time::FrameCount();
}

void Input::BeginFrame()
{
    m_FrameStamp = Time::FrameCount();
    // Ended and cancelled touches stay listed for the whole frame in which they finished and go
    // only here.
    std::erase_if(m_Touches, [](const Touch& t) { return !t.IsDown(); });
    for (Touch& touch : m_Touches)
    {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = glm::vec2(0.0f);
    }
    m_Pressed.fill(false);
    m_Released.fill(false);
    m_Claimed.fill(false);
    m_Wheel = 0.0f;
    m_WheelClaimed = false;
}

void Input::ApplyEvents()
{
    // A touch gets at most one Began or end phase per frame: a press and release that
    // arrive together are seen over two frames, so nothing misses either.
    std::vector<RawEvent> events;
    // The swap empties m_Pending, so deferred events can be queued again during the loop, ahead of
    // whatever arrives later.
    events.swap(m_Pending);
    std::set<int> deferredIds;
    for (const RawEvent& event : events)
    {
        const bool touchEvent = event.kind == RawKind::TouchDown || event.kind == RawKind::TouchMove ||
                                event.kind == RawKind::TouchUp || event.kind == RawKind::TouchCancel;
        // Once one event of a touch waits, its later ones wait too, which keeps their order. Down,
        // up, down for one id in a single batch becomes Began, then Ended, then Began over three
        // frames, while other touches go on.
        if ((touchEvent && deferredIds.contains(event.id)) || !Apply(event))
        {
            m_Pending.push_back(event);
            deferredIds.insert(event.id);
        }
    }
}

// False when the event must wait for the next frame.
bool Input::Apply(const RawEvent& event)
{
    Touch* touch = FindTouch(event.id);
    // Key, wheel and mouse events carry id 0 and may find the mouse's touch here, but they are no
    // transitions and so never wait.
    const bool transitionedThisFrame = touch && (touch->phase == TouchPhase::Began || !touch->IsDown());
    const bool transition = event.kind == RawKind::TouchDown || event.kind == RawKind::TouchUp ||
                            event.kind == RawKind::TouchCancel;
    if (transitionedThisFrame && transition)
    {
        return false;
    }
    switch (event.kind)
    {
    case RawKind::TouchDown:
        if (touch)
        {
            *touch = Touch{event.id, event.position, {}, event.position, TouchPhase::Began};
        }
        else
        {
            m_Touches.push_back(Touch{event.id, event.position, {}, event.position, TouchPhase::Began});
        }
        break;
    case RawKind::TouchMove:
        if (touch && touch->IsDown())
        {
            // Summed, since several moves can arrive in one frame: x going 100, 110, 125 gives a
            // delta of 25.
            touch->deltaPosition += event.position - touch->position;
            touch->position = event.position;
            // A move in the frame of the press keeps Began, or readers would miss the start of the
            // touch.
            touch->phase = touch->phase == TouchPhase::Began ? TouchPhase::Began : TouchPhase::Moved;
        }
        break;
    case RawKind::TouchUp:
        if (touch)
        {
            // The release may lie beyond the last move, so its final step counts as well.
            touch->deltaPosition += event.position - touch->position;
            touch->position = event.position;
            touch->phase = TouchPhase::Ended;
        }
        break;
    case RawKind::TouchCancel:
        if (touch)
        {
            touch->phase = TouchPhase::Canceled;
        }
        break;
    case RawKind::MouseMove:
        m_MousePosition = event.position;
        m_MousePresent = true;
        break;
    case RawKind::MouseLeave:
        m_MousePresent = false;
        break;
    case RawKind::Wheel:
        m_Wheel += event.amount;
        break;
    case RawKind::KeyDown:
        // Repeated KeyDown events for a held key make no new edge, nor can they satisfy a key
        // capture.
        if (!m_Held[Index(event.key)])
        {
            m_Pressed[Index(event.key)] = true;
            if (m_Capturing)
            {
                m_Capturing = false;
                m_Captured = event.key;
                // Claiming the captured key hides its press from GetKeyDown, though GetKey still
                // reports it as held.
                m_Claimed[Index(event.key)] = true;
            }
        }
        m_Held[Index(event.key)] = true;
        break;
    case RawKind::KeyUp:
        if (m_Held[Index(event.key)])
        {
            m_Released[Index(event.key)] = true;
        }
        m_Held[Index(event.key)] = false;
        break;
    }
    return true;
}

InputFrame Input::BuildGestureFrame(float realDeltaSeconds)
{
    InputFrame frame;
    for (const Touch& touch : m_Touches)
    {
        if (!touch.overUi)
        {
            frame.touches.push_back(touch);
        }
    }
    frame.wheel = m_WheelClaimed ? 0.0f : m_Wheel;
    frame.steer = SteeringAxis();
    frame.tapButton = FireKeyDown();
    frame.deltaTime = std::max(0.0f, realDeltaSeconds);
    frame.unitsPerPixel = UnitsPerPixel();
    frame.focus = glm::vec2(Screen::Width(), Screen::Height()) * 0.5f;
    frame.invertVertical = m_InvertVertical;
    return frame;
}

void Input::Reset()
{
    // Touches vanish without an Ended phase and held keys without a release edge. A key still held
    // physically counts as a new press at its next KeyDown.
    m_Pending.clear();
    m_Touches.clear();
    m_Held.fill(false);
    m_Pressed.fill(false);
    m_Released.fill(false);
    m_Claimed.fill(false);
    m_Capturing = false;
    m_Captured.reset();
    m_MousePosition = glm::vec2(0.0f);
    m_MousePresent = false;
    m_MouseDown = false;
    m_Wheel = 0.0f;
    m_WheelClaimed = false;
    m_Stick = glm::vec2(0.0f);
    m_InvertVertical = false;
}

} // namespace Engine
