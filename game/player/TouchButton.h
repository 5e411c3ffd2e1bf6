#pragma once

#include "engine/core/Event.h"

namespace Varnel
{

// Turns a per-frame pressed / not-pressed state into click, hold and release events.
// The owner calls Update once per frame. Times are game seconds.
class TouchButton
{
public:
    // Longer than this counts as a hold.
    static constexpr float HoldThresholdSeconds = 0.35f;

    bool ClickState() const { return m_ClickState; }
    // Seconds since the press while pressed, 0 otherwise.
    float HoldTime() const;

    void Update(bool state);

    Engine::Event<> OnClick;
    Engine::Event<> OnHold;
    Engine::Event<> OnRelease;
    Engine::Event<float> OnReleaseHold; // the hold's length in seconds

    float holdStartTime = 0.0f;

private:
    bool m_ClickState = false;
};

} // namespace Varnel
