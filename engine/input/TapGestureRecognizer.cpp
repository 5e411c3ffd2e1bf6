/*
 * Recognizes taps by following each finger from its first frame to its lift, against a clock
 * summed from frame times. Process drops a stale tap count, adds new fingers, fails or completes
 * the followed ones, forgets vanished ones and last handles the tap button. Both kinds of tap end
 * in CompleteTap, which counts until enough have come. After a report only the base class's Reset
 * is called, so other fingers stay followed.
 */
#include "engine/input/TapGestureRecognizer.h"

#include <algorithm>

#include <glm/geometric.hpp>

namespace Engine
{

void TapGestureRecognizer::Reset()
{
    GestureRecognizer::Reset();
    m_Tracked.clear();
    m_TapCount = 0;
}

TapGestureRecognizer::Tracked* TapGestureRecognizer::Find(int id)
{
    auto found =
        std::find_if(m_Tracked.begin(), m_Tracked.end(), [id](const Tracked& t) { return t.id == id; });
    return found == m_Tracked.end() ? nullptr : &*found;
}

void TapGestureRecognizer::Process(const InputFrame& frame)
{
    m_Clock += frame.deltaTime;
    // Measured from one completed tap to the next: after a tap at 1.0 s, the following one must be
    // lifted by 1.35 s with the default gap.
    if (m_TapCount > 0 && m_Clock - m_LastTapTime > maximumGapSeconds)
    {
        m_TapCount = 0;
    }
    TrackNewTouches(frame);
    for (const Touch& touch : frame.touches)
    {
        Tracked* tracked = Find(touch.id);
        if (!tracked)
        {
            continue;
        }
        const float drift = glm::length(touch.position - touch.startPosition) * frame.unitsPerPixel;
        if (tracked->valid &&
            (drift > maximumMovementUnits || m_Clock - tracked->downTime > maximumDurationSeconds))
        {
            // The entry stays until the finger lifts, so Failed is reported once per touch and the
            // lift is not a tap.
            tracked->valid = false;
            m_TapCount = 0;
            SetMotion(touch.position, glm::vec2(0.0f), glm::vec2(0.0f));
            Report(GestureState::Failed);
            GestureRecognizer::Reset();
        }
        if (touch.IsDown())
        {
            continue;
        }
        // Read before the erase below, which invalidates the tracked pointer. A canceled touch is
        // not a tap.
        const bool tapped = tracked->valid && touch.phase == TouchPhase::Ended;
        std::erase_if(m_Tracked, [&](const Tracked& t) { return t.id == touch.id; });
        if (tapped)
        {
            CompleteTap(touch.position);
        }
    }
    // Touches that vanished without an end phase (taken by the UI) are forgotten.
    std::erase_if(m_Tracked,
                  [&](const Tracked& t)
                  {
                      return std::none_of(frame.touches.begin(), frame.touches.end(),
                                          [&](const Touch& touch) { return touch.id == t.id; });
                  });
    if (frame.tapButton)
    {
        CompleteTap(frame.focus);
    }
}

void TapGestureRecognizer::TrackNewTouches(const InputFrame& frame)
{
    for (const Touch& touch : frame.touches)
    {
        if (touch.phase == TouchPhase::Began && !Find(touch.id))
        {
            m_Tracked.push_back(Tracked{touch.id, m_Clock, true});
        }
    }
}

void TapGestureRecognizer::CompleteTap(glm::vec2 where)
{
    m_LastTapTime = m_Clock;
    // Zero or less counts as one. With 2 required, the first tap returns here and the second
    // reports.
    if (++m_TapCount < std::max(1, numberOfTapsRequired))
    {
        return;
    }
    m_TapCount = 0;
    SetMotion(where, glm::vec2(0.0f), glm::vec2(0.0f));
    Report(GestureState::Ended);
    GestureRecognizer::Reset();
}

} // namespace Engine
