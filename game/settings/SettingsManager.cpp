/*
 * Reloads the player's settings at a scene's awake by calling Initialize on the assets that are
 * set, then loading the key bindings. The notifications switch has no cached copy: it is read from
 * and written to the preferences on each call.
 */
#include "game/settings/SettingsManager.h"

#include "engine/core/Preferences.h"
#include "engine/input/KeyBindings.h"
#include "game/audio/AudioSettings.h"
#include "game/core/PreferenceKeys.h"
#include "game/levels/ShipMovementSettings.h"
#include "game/settings/PerformanceSettings.h"

namespace Varnel
{

bool SettingsManager::AllowNotifications() const
{
    // A stored value other than 1, such as 2, counts as off.
    return Engine::Preferences::GetInt(PreferenceKeys::AllowNotifications,
                                       PreferenceKeys::DefaultAllowNotifications) == 1;
}

void SettingsManager::SetAllowNotifications(bool allow)
{
    Engine::Preferences::SetInt(PreferenceKeys::AllowNotifications, allow ? 1 : 0);
}

void SettingsManager::SceneAwake()
{
    if (audioSettings)
    {
        audioSettings->Initialize();
    }
    if (shipMovementSettings)
    {
        shipMovementSettings->Initialize();
    }
    if (performanceSettings)
    {
        performanceSettings->Initialize();
    }
    Engine::KeyBindings::Load();
}

void SettingsManager::SceneStop()
{
    if (performanceSettings)
    {
        performanceSettings->Reset();
    }
}

} // namespace Varnel
