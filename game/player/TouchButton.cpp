#include "game/player/TouchButton.h"

#include "engine/core/Time.h"

namespace Varnel
{

namespace
{
float Now()
{
    return static_cast<float>(Engine::Time::GameTime());
}
} // namespace

float TouchButton::HoldTime() const
{
    return m_ClickState ? Now() - holdStartTime : 0.0f;
}

void TouchButton::Update(bool state)
{
    if (state && !m_ClickState)
    {
        // The press time is kept even without click listeners, so a hold is measured
        // from this press and not from an older one.
        holdStartTime = Now();
        if (OnClick.HasSubscribers())
        {
            OnClick.Raise();
        }
    }
    else if (state && m_ClickState)
    {
        if (Now() - holdStartTime > HoldThresholdSeconds)
        {
            OnHold.Raise();
        }
    }
    else if (!state && m_ClickState)
    {
        const float elapsed = Now() - holdStartTime;
        holdStartTime = 0.0f;
        if (elapsed > HoldThresholdSeconds && OnReleaseHold.HasSubscribers())
        {
            OnReleaseHold.Raise(elapsed);
        }
        else if (OnRelease.HasSubscribers())
        {
            OnRelease.Raise();
        }
    }
    m_ClickState = state;
}

} // namespace Varnel
