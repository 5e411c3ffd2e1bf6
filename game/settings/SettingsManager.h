#pragma once

#include "game/core/ScriptableManager.h"

namespace Varnel
{

class ShipMovementSettings;
namespace Audio
{
class AudioSettings;
}
namespace Performance
{
class PerformanceSettings;
}

// Loads the player's settings from the preferences into their data assets at the
// awake of every scene, and drops the performance subscribers when the scene stops.
class SettingsManager : public ScriptableManager
{
public:
    // Authored.
    ShipMovementSettings* shipMovementSettings = nullptr;
    Audio::AudioSettings* audioSettings = nullptr;
    Performance::PerformanceSettings* performanceSettings = nullptr;

    // True exactly when "Allow Notifications" (1 when absent) is 1.
    bool AllowNotifications() const;
    // Stores 1 or 0.
    void SetAllowNotifications(bool allow);

    // Volumes (and their subscribers), sensitivity and performance level reloaded.
    void SceneAwake() override;
    void SceneStart() override {}
    // The outgoing scene's performance subscribers dropped.
    void SceneStop() override;
};

} // namespace Varnel
