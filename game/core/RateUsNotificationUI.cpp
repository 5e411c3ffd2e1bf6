/*
 * Saves the choice to rate before leaving for the store, so it is kept even if the game does not
 * resume.
 */
#include "game/core/RateUsNotificationUI.h"

#include "engine/core/Application.h"
#include "engine/core/Preferences.h"
#include "game/core/PreferenceKeys.h"

namespace Varnel
{

void RateUsNotificationUI::Rate()
{
    Engine::Preferences::SetInt(PreferenceKeys::Rate, 1);
    Engine::Preferences::Save();
    Engine::Application::OpenURL(StorePage(applicationId));
    Dismiss();
}

} // namespace Varnel
