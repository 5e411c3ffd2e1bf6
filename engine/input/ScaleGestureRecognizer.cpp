/*
 * Turns the distance between two fingers, or wheel movement, into a scale factor per update.
 * Process gathers the fingers that are down and follows the first two unless a wheel gesture is
 * running; otherwise it closes a finger gesture and looks at the wheel. Since each finger factor
 * is relative to the last reference distance, multiplying them gives the total change.
 */
#include "engine/input/ScaleGestureRecognizer.h"

#include <cmath>
#include <vector>

#include <glm/geometric.hpp>

namespace Engine
{

void ScaleGestureRecognizer::Reset()
{
    GestureRecognizer::Reset();
    m_Source = Source::None;
    m_ScaleMultiplier = 1.0f;
    m_ReferenceDistance = 0.0f;
}

void ScaleGestureRecognizer::Process(const InputFrame& frame)
{
    std::vector<const Touch*> down;
    for (const Touch& touch : frame.touches)
    {
        if (touch.IsDown())
        {
            down.push_back(&touch);
        }
    }
    if (down.size() >= 2 && m_Source != Source::Wheel)
    {
        ProcessTouches(*down[0], *down[1]);
        return;
    }
    if (m_Source == Source::Touch)
    {
        End(Focus());
    }
    ProcessWheel(frame);
}

void ScaleGestureRecognizer::ProcessTouches(const Touch& first, const Touch& second)
{
    const float distance = glm::length(first.position - second.position);
    const glm::vec2 focus = (first.position + second.position) * 0.5f;
    SetMotion(focus, glm::vec2(0.0f), glm::vec2(0.0f));
    if (m_Source != Source::Touch || first.phase == TouchPhase::Began || second.phase == TouchPhase::Began)
    {
        // A new pair of fingers: measure from here.
        if (m_Source == Source::Touch && State() != GestureState::Possible)
        {
            // End resets the source and the reference, so both are set again after it.
            End(focus);
        }
        m_Source = Source::Touch;
        m_ReferenceDistance = distance;
        return;
    }
    // Two fingers on the same point give no distance to divide by, so a later frame supplies the
    // reference.
    if (m_ReferenceDistance <= 0.0f)
    {
        m_ReferenceDistance = distance;
        return;
    }
    const float ratio = distance / m_ReferenceDistance;
    if (State() == GestureState::Possible)
    {
        // From a reference of 200 pixels, a threshold of 0.05 is reached at about 190 or 210.
        if (std::abs(ratio - 1.0f) >= thresholdRatio)
        {
            // The change that crossed the threshold stays in the reference, so the first
            // Executing update carries it.
            m_ScaleMultiplier = 1.0f;
            Report(GestureState::Began);
        }
        return;
    }
    if (distance == m_ReferenceDistance)
    {
        return;
    }
    // After beginning at 210 with a reference of 200, 220 gives 1.1 and then 231 gives 1.05:
    // together 231 / 200.
    m_ScaleMultiplier = ratio;
    m_ReferenceDistance = distance;
    Report(GestureState::Executing);
}

void ScaleGestureRecognizer::ProcessWheel(const InputFrame& frame)
{
    if (frame.wheel == 0.0f)
    {
        if (m_Source == Source::Wheel)
        {
            End(frame.focus);
        }
        return;
    }
    SetMotion(frame.focus, glm::vec2(0.0f), glm::vec2(0.0f));
    if (m_Source != Source::Wheel)
    {
        m_Source = Source::Wheel;
        m_ScaleMultiplier = 1.0f;
        Report(GestureState::Began);
    }
    // With a step of 1.1, two notches give 1.21 and one notch back about 0.91.
    m_ScaleMultiplier = std::pow(wheelStep, frame.wheel);
    Report(GestureState::Executing);
}

void ScaleGestureRecognizer::End(glm::vec2 focus)
{
    const bool tracking = State() == GestureState::Began || State() == GestureState::Executing;
    SetMotion(focus, glm::vec2(0.0f), glm::vec2(0.0f));
    // Set back before the report so that Ended does not carry the last factor again.
    m_ScaleMultiplier = 1.0f;
    if (tracking)
    {
        Report(GestureState::Ended);
    }
    Reset();
}

} // namespace Engine
