/*
 * Records the choice to rate in the preferences and raises the events that a card listens to. Once
 * the stored value is 1, Show raises nothing.
 */
#include "game/profile/RateUsNotification.h"

#include "engine/core/Application.h"
#include "engine/core/Preferences.h"
#include "game/core/PreferenceKeys.h"

namespace Varnel::Profile
{

RateUsNotification::RateUsNotification()
{
    OnShow.Add([] {});
    OnDismiss.Add([] {});
}

bool RateUsNotification::PlayerHasRated()
{
    return Engine::Preferences::GetInt(PreferenceKeys::Rate, PreferenceKeys::DefaultRate) == 1;
}

void RateUsNotification::Show()
{
    if (PlayerHasRated())
    {
        return;
    }
    OnShow.Raise();
}

void RateUsNotification::Rate()
{
    Engine::Preferences::SetInt(PreferenceKeys::Rate, 1);
    // Written out before the store takes the foreground, because the app may be suspended or
    // killed from then on.
    Engine::Preferences::Save();
    Engine::Application::OpenURL(StoreUrl());
    Dismiss();
}

void RateUsNotification::Dismiss()
{
    OnDismiss.Raise();
}

} // namespace Varnel::Profile
