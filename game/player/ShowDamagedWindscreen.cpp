/*
 * Shows the crack at full opacity on each damaged health update and lets a coroutine lower it step
 * by step until it is hidden. The flag done keeps it to a single fade: an update during a fade
 * resets visibility, which the running loop then counts down again.
 */
#include "game/player/ShowDamagedWindscreen.h"

#include <algorithm>

#include "engine/core/ReferenceMap.h"
#include "engine/ui/Image.h"

namespace Varnel
{

void ShowDamagedWindscreen::OnDisable()
{
    if (!done)
    {
        Hide();
    }
}

void ShowDamagedWindscreen::RemapReferences(const Engine::ReferenceMap& map)
{
    map.Remap(brokenWindscreen);
}

void ShowDamagedWindscreen::HandleOnPlayerHealthUpdated(float current, float full)
{
    // Sequences of a switched-off component never run: a crack shown then would stay.
    if (current >= full || !brokenWindscreen || !IsActiveAndEnabled())
    {
        return;
    }
    visibility = 1.0f;
    ApplyVisibility();
    brokenWindscreen->SetEnabled(true);
    StartSequence(Fade());
}

Engine::Sequence ShowDamagedWindscreen::Fade()
{
    if (!done)
    {
        // The running fade goes on from the opacity just reset.
        co_return;
    }
    done = false;
    while (visibility > 0.0f)
    {
        // With windscreenHideTime 1.5 each step takes 0.15, so a crack at 1 needs seven steps,
        // about 0.7 s; a larger value fades faster.
        visibility -= windscreenHideTime * 0.1f;
        ApplyVisibility();
        co_await Engine::WaitSeconds{FadeStepSeconds};
    }
    Hide();
}

void ShowDamagedWindscreen::ApplyVisibility()
{
    if (brokenWindscreen)
    {
        brokenWindscreen->color = Engine::Color(1.0f, 1.0f, 1.0f, std::clamp(visibility, 0.0f, 1.0f));
    }
}

void ShowDamagedWindscreen::Hide()
{
    if (brokenWindscreen)
    {
        brokenWindscreen->SetEnabled(false);
    }
    done = true;
}

} // namespace Varnel
