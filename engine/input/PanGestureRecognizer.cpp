/*
 * Turns dragging fingers or held steering input into one pan with a focus, a movement and a
 * velocity. Process picks the input to follow in each frame: m_Source remembers the current one,
 * and steering in progress is not interrupted by touches. Each path sets the motion before it
 * reports a state, so the report goes with that frame's values, and resets after the final report.
 */
#include "engine/input/PanGestureRecognizer.h"

#include <glm/geometric.hpp>

namespace Engine
{

namespace
{
// Pixels (y down) per frame to screen units per second (y up).
glm::vec2 ToUnits(glm::vec2 pixels, const InputFrame& frame)
{
    // With 0.5 units per pixel, 10 pixels down become -5 units, or +5 when inverted.
    return glm::vec2(pixels.x, frame.invertVertical ? pixels.y : -pixels.y) * frame.unitsPerPixel;
}

glm::vec2 PerSecond(glm::vec2 units, float deltaTime)
{
    // A frame of no duration gives no velocity rather than a division by zero.
    return deltaTime > 0.0f ? units / deltaTime : glm::vec2(0.0f);
}
} // namespace

void PanGestureRecognizer::Reset()
{
    GestureRecognizer::Reset();
    m_Source = Source::None;
    m_Moved = glm::vec2(0.0f);
}

void PanGestureRecognizer::Process(const InputFrame& frame)
{
    if (m_Source != Source::Steering && !frame.touches.empty())
    {
        ProcessTouches(frame);
        return;
    }
    // The touch pan is closed before steering is looked at, so its Ended comes before a Began from
    // steering in the same frame.
    if (m_Source == Source::Touch)
    {
        Finish();
    }
    ProcessSteering(frame);
}

void PanGestureRecognizer::ProcessTouches(const InputFrame& frame)
{
    m_Source = Source::Touch;
    glm::vec2 focus{0.0f};
    glm::vec2 movement{0.0f};
    int moving = 0;
    int down = 0;
    int followed = 0;
    for (const Touch& touch : frame.touches)
    {
        if (followed++ >= maximumTouches)
        {
            break;
        }
        focus += touch.position;
        // A finger that joins this frame has no movement of its own yet; counting its
        // jump from nowhere would throw the pan.
        if (touch.phase != TouchPhase::Began)
        {
            movement += touch.deltaPosition;
            ++moving;
        }
        down += touch.IsDown() ? 1 : 0;
    }
    focus /= static_cast<float>(followed);
    const glm::vec2 delta = moving > 0 ? movement / static_cast<float>(moving) : glm::vec2(0.0f);
    // Summed with its sign: 30 pixels right and 30 back left give 0, so only net movement counts
    // towards the threshold.
    m_Moved += delta;
    const glm::vec2 units = ToUnits(delta, frame);
    SetMotion(focus, units, PerSecond(units, frame.deltaTime));

    const bool tracking = State() == GestureState::Began || State() == GestureState::Executing;
    if (down == 0)
    {
        Report(tracking ? GestureState::Ended : GestureState::Failed);
        Reset();
        return;
    }
    if (!tracking)
    {
        // At 0.5 units per pixel the default of 8 units takes 16 pixels.
        if (glm::length(m_Moved * frame.unitsPerPixel) >= thresholdUnits)
        {
            Report(GestureState::Began);
        }
        return;
    }
    if (delta != glm::vec2(0.0f))
    {
        Report(GestureState::Executing);
    }
}

void PanGestureRecognizer::ProcessSteering(const InputFrame& frame)
{
    const bool held = frame.steer != glm::vec2(0.0f);
    if (!held)
    {
        if (m_Source == Source::Steering)
        {
            SetMotion(frame.focus, glm::vec2(0.0f), glm::vec2(0.0f));
            Report(GestureState::Ended);
            Reset();
        }
        return;
    }
    glm::vec2 steer = frame.steer;
    steer.y = frame.invertVertical ? -steer.y : steer.y;
    const glm::vec2 velocity = steer * keyboardSpeed;
    SetMotion(frame.focus, velocity * frame.deltaTime, velocity);
    // Read before the source is set: true means an earlier frame already began this pan.
    const bool began = m_Source == Source::Steering;
    m_Source = Source::Steering;
    Report(began ? GestureState::Executing : GestureState::Began);
}

void PanGestureRecognizer::Finish()
{
    // The touches vanished without an end phase (the UI took them, or input was reset).
    const bool tracking = State() == GestureState::Began || State() == GestureState::Executing;
    SetMotion(Focus(), glm::vec2(0.0f), glm::vec2(0.0f));
    if (tracking)
    {
        Report(GestureState::Ended);
    }
    Reset();
}

} // namespace Engine
