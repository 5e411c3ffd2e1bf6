#pragma once

#include "engine/core/Component.h"
#include "engine/core/ReferenceMap.h"
#include "game/core/PreferenceKeys.h"

namespace Engine
{
class Button;
class Slider;
class Text;
class Toggle;
} // namespace Engine

namespace Varnel
{

class SettingsManager;

// The settings screen: three volume sliders, the control sensitivity, the
// notifications switch and the performance level with its two arrows.
class SettingsPanel : public Engine::Component
{
public:
    // Authored. Sliders run from 0 to 1.
    SettingsManager* settingsManager = nullptr;
    Engine::Slider* sfxSettings = nullptr;
    Engine::Slider* musicSettings = nullptr;
    Engine::Slider* masterSettings = nullptr;
    Engine::Slider* sensitivitySettings = nullptr;
    Engine::Toggle* notificationSettings = nullptr;
    Engine::Button* nextPerformanceSetting = nullptr;
    Engine::Button* previousPerformanceSetting = nullptr;
    Engine::Text* currentPerformanceSetting = nullptr;

    // Control sensitivity at the ends of its slider.
    static constexpr float MinSensitivity = PreferenceKeys::MinControlSensitivity;
    static constexpr float SensitivityRange = PreferenceKeys::MaxControlSensitivity - MinSensitivity;

    void UpdateSfxVolume(float volume);
    void UpdateMusicVolume(float volume);
    void UpdateMasterVolume(float volume);
    // Sensitivity = slider x 1.4 + 0.3, stored and written to the preferences.
    void UpdateSensitivity(float slider);
    void UpdateNotifications(bool on);
    // Low -> Medium -> High; nothing from High.
    void SetNextPerformanceLevel();
    // High -> Medium -> Low; nothing from Low.
    void SetPreviousPerformanceLevel();
    // Shows the level's name; an arrow is off at its end of the range.
    void UpdatePerformanceLevel(int level);

    // Awake: the controls are wired to their updates and the level is shown.
    void Awake() override;
    // OnEnable: the controls show the current settings (without writing them back).
    void OnEnable() override;
    // OnDestroy: the controls and the performance settings forget this panel.
    void OnDestroy() override;

    void RemapReferences(const Engine::ReferenceMap& map) override;

private:
    void Unwire();
};

} // namespace Varnel
