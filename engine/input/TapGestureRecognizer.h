#pragma once

#include <vector>

#include "engine/input/GestureRecognizer.h"

namespace Engine
{

// Quick touches that barely move. Reports Ended once per completed tap (or per
// numberOfTapsRequired taps in a row), when the finger lifts; a touch held too long or
// dragged too far reports Failed and counts for nothing. The gamepad's tap button taps
// at the window centre.
class TapGestureRecognizer : public GestureRecognizer
{
public:
    void Process(const InputFrame& frame) override;
    void Reset() override;

    int numberOfTapsRequired = 1;
    float maximumDurationSeconds = 0.5f; // a longer press is not a tap
    float maximumMovementUnits = 24.0f;  // screen units the finger may drift
    float maximumGapSeconds = 0.35f;     // between the taps of a multiple tap

private:
    struct Tracked
    {
        int id;
        float downTime;
        bool valid;
    };

    void TrackNewTouches(const InputFrame& frame);
    void CompleteTap(glm::vec2 where);
    Tracked* Find(int id);

    std::vector<Tracked> m_Tracked;
    float m_Clock = 0.0f; // real seconds fed to this recognizer
    int m_TapCount = 0;
    float m_LastTapTime = 0.0f;
};

} // namespace Engine
