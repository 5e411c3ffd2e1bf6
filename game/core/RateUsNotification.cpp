/*
 * Puts a stored preference in front of the inherited Show(), reading it on each call so a new
 * rating counts at once.
 */
#include "game/core/RateUsNotification.h"

#include "engine/core/Preferences.h"
#include "game/core/PreferenceKeys.h"

namespace Varnel
{

bool RateUsNotification::Rated()
{
    return Engine::Preferences::GetInt(PreferenceKeys::Rate, PreferenceKeys::DefaultRate) == 1;
}

void RateUsNotification::Show()
{
    if (!Rated())
    {
        Notification::Show();
    }
}

} // namespace Varnel
