/*
 * Connects the settings controls to the assets held by the settings manager. Awake attaches
 * handlers to the controls that are set, and those handlers pass new values on to the assets;
 * OnEnable goes the other way and copies the stored values into the controls. The performance
 * level takes a longer path: a click calls SetLevel, whose event comes back through
 * UpdatePerformanceLevel to change the label and arrows. The subscriptions carry this panel as
 * their owner, which is how Unwire finds them at destruction.
 */
#include "game/settings/SettingsPanel.h"

#include <algorithm>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/audio/AudioSettings.h"
#include "game/levels/ShipMovementSettings.h"
#include "game/settings/PerformanceSettings.h"
#include "game/settings/SettingsManager.h"

namespace Varnel
{

namespace
{

using Performance::PerformanceSettings;

Audio::AudioSettings* AudioOf(const SettingsManager* manager)
{
    return manager ? manager->audioSettings : nullptr;
}

PerformanceSettings* PerformanceOf(const SettingsManager* manager)
{
    return manager ? manager->performanceSettings : nullptr;
}

void Show(Engine::Slider* slider, float value)
{
    if (slider)
    {
        slider->SetValueWithoutNotify(value);
    }
}

// The member pointer lets one helper serve all four sliders. The owner passed here must be the
// pointer Unwire later gives to RemoveOwner, or the handler would stay attached.
void Wire(Engine::Slider* slider, const void* owner, void (SettingsPanel::*update)(float),
          SettingsPanel* panel)
{
    if (slider)
    {
        slider->onValueChanged.Add([panel, update](float value) { (panel->*update)(value); }, owner);
    }
}

} // namespace

void SettingsPanel::UpdateSfxVolume(float volume)
{
    if (auto* audio = AudioOf(settingsManager))
    {
        audio->SetSfxVolume(volume);
    }
}

void SettingsPanel::UpdateMusicVolume(float volume)
{
    if (auto* audio = AudioOf(settingsManager))
    {
        audio->SetMusicVolume(volume);
    }
}

void SettingsPanel::UpdateMasterVolume(float volume)
{
    if (auto* audio = AudioOf(settingsManager))
    {
        audio->SetMasterVolume(volume);
    }
}

void SettingsPanel::UpdateSensitivity(float slider)
{
    if (settingsManager && settingsManager->shipMovementSettings)
    {
        // The clamp keeps a slider value outside 0 to 1 from leaving the allowed range. A slider
        // at 0.5 gives 0.5 x 1.4 + 0.3 = 1.0.
        settingsManager->shipMovementSettings->SetSensitivity(
            std::clamp(slider, 0.0f, 1.0f) * SensitivityRange + MinSensitivity);
    }
}

void SettingsPanel::UpdateNotifications(bool on)
{
    if (settingsManager)
    {
        settingsManager->SetAllowNotifications(on);
    }
}

void SettingsPanel::SetNextPerformanceLevel()
{
    PerformanceSettings* performance = PerformanceOf(settingsManager);
    if (!performance)
    {
        return;
    }
    const int level = performance->Level();
    // The step relies on Low, Medium and High being consecutive numbers. At High nothing is
    // written or announced.
    if (level == PerformanceSettings::Low || level == PerformanceSettings::Medium)
    {
        // The label and arrows are not touched here; the event raised by SetLevel updates them.
        performance->SetLevel(level + 1);
    }
}

void SettingsPanel::SetPreviousPerformanceLevel()
{
    PerformanceSettings* performance = PerformanceOf(settingsManager);
    if (!performance)
    {
        return;
    }
    const int level = performance->Level();
    if (level == PerformanceSettings::Medium || level == PerformanceSettings::High)
    {
        performance->SetLevel(level - 1);
    }
}

void SettingsPanel::UpdatePerformanceLevel(int level)
{
    if (currentPerformanceSetting)
    {
        currentPerformanceSetting->SetText(std::string(PerformanceSettings::LevelName(level)));
    }
    if (nextPerformanceSetting)
    {
        nextPerformanceSetting->interactable = level != PerformanceSettings::High;
    }
    if (previousPerformanceSetting)
    {
        previousPerformanceSetting->interactable = level != PerformanceSettings::Low;
    }
}

void SettingsPanel::Awake()
{
    Wire(sfxSettings, this, &SettingsPanel::UpdateSfxVolume, this);
    Wire(musicSettings, this, &SettingsPanel::UpdateMusicVolume, this);
    Wire(masterSettings, this, &SettingsPanel::UpdateMasterVolume, this);
    Wire(sensitivitySettings, this, &SettingsPanel::UpdateSensitivity, this);
    if (notificationSettings)
    {
        notificationSettings->onValueChanged.Add([this](bool on) { UpdateNotifications(on); }, this);
    }
    if (nextPerformanceSetting)
    {
        nextPerformanceSetting->onClick.Add([this] { SetNextPerformanceLevel(); }, this);
    }
    if (previousPerformanceSetting)
    {
        previousPerformanceSetting->onClick.Add([this] { SetPreviousPerformanceLevel(); }, this);
    }
    if (PerformanceSettings* performance = PerformanceOf(settingsManager))
    {
        performance->OnSettingChanged.Add([this](int level) { UpdatePerformanceLevel(level); }, this);
        // The event reports only later announcements, so the level already in force has to be
        // shown by hand.
        UpdatePerformanceLevel(performance->Level());
    }
}

void SettingsPanel::OnEnable()
{
    if (const auto* audio = AudioOf(settingsManager))
    {
        // An ordinary value change would run the handlers wired in Awake and store the values just
        // read.
        Show(sfxSettings, audio->SfxVolume());
        Show(musicSettings, audio->MusicVolume());
        Show(masterSettings, audio->MasterVolume());
    }
    if (settingsManager && settingsManager->shipMovementSettings)
    {
        const float sensitivity = settingsManager->shipMovementSettings->Sensitivity();
        // Inverse of UpdateSensitivity: a stored 1.0 gives (1.0 - 0.3) / 1.4 = 0.5. A sensitivity
        // outside the slider's reach shows at the nearer end, and the stored value stays as it is.
        Show(sensitivitySettings, std::clamp((sensitivity - MinSensitivity) / SensitivityRange, 0.0f, 1.0f));
    }
    if (settingsManager && notificationSettings)
    {
        notificationSettings->SetIsOnWithoutNotify(settingsManager->AllowNotifications());
    }
}

void SettingsPanel::OnDestroy()
{
    Unwire();
}

// settingsManager is left out, so it keeps the pointer it was given.
void SettingsPanel::RemapReferences(const Engine::ReferenceMap& map)
{
    map.Remap(sfxSettings);
    map.Remap(musicSettings);
    map.Remap(masterSettings);
    map.Remap(sensitivitySettings);
    map.Remap(notificationSettings);
    map.Remap(nextPerformanceSetting);
    map.Remap(previousPerformanceSetting);
    map.Remap(currentPerformanceSetting);
}

void SettingsPanel::Unwire()
{
    for (Engine::Slider* slider : {sfxSettings, musicSettings, masterSettings, sensitivitySettings})
    {
        if (slider)
        {
            slider->onValueChanged.RemoveOwner(this);
        }
    }
    if (notificationSettings)
    {
        notificationSettings->onValueChanged.RemoveOwner(this);
    }
    for (Engine::Button* button : {nextPerformanceSetting, previousPerformanceSetting})
    {
        if (button)
        {
            button->onClick.RemoveOwner(this);
        }
    }
    // The handler holds a raw pointer to this panel, and a later level change would call into a
    // destroyed object if it stayed attached.
    if (PerformanceSettings* performance = PerformanceOf(settingsManager))
    {
        performance->OnSettingChanged.RemoveOwner(this);
    }
}

} // namespace Varnel
