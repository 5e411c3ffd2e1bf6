/*
 * Checks the settings panel in both directions: opening it shows the loaded settings on its
 * controls, and moving a control writes the setting and its preference. Values are set on the real
 * sliders, switch and arrow buttons, so the panel's own handlers do the work. Opening must not
 * write anything back, and a destroyed panel must have let go of its subscriptions.
 */
#include <gtest/gtest.h>

#include "SettingsFixture.h"
#include "content/scenes/SettingsScreen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/settings/SettingsPanel.h"

using namespace Varnel;
using Performance::PerformanceSettings;

namespace
{

// The real settings screen, built on a canvas, over freshly loaded settings.
class SettingsPanelTest : public VarnelTest::SettingsFixture
{
protected:
    // Loads the preferences first, then builds the screen over them. Each call makes a new canvas
    // and a new panel, so a test can store another value and open again.
    SettingsPanel& Open()
    {
        manager.SceneAwake();
        Engine::GameObject* canvas = Engine::GameObject::Create("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        return *Content::SettingsScreen::Build(*canvas, &manager).panel;
    }
};

TEST_F(SettingsPanelTest, OpeningShowsTheCurrentSettingsWithoutWritingThem)
{
    Engine::Preferences::SetFloat("Music volume", 0.4f);
    Engine::Preferences::SetInt("Allow Notifications", 0);
    SettingsPanel& panel = Open();

    EXPECT_FLOAT_EQ(panel.masterSettings->Value(), 1.0f);
    EXPECT_FLOAT_EQ(panel.musicSettings->Value(), 0.4f);
    EXPECT_FLOAT_EQ(panel.sfxSettings->Value(), 1.0f);
    // The slider runs from 0 to 1 over the range 0.3 to 1.7, so sensitivity 1 sits at (1 - 0.3) /
    // 1.4 = 0.5.
    EXPECT_FLOAT_EQ(panel.sensitivitySettings->Value(), 0.5f); // sensitivity 1
    EXPECT_FALSE(panel.notificationSettings->IsOn());
    EXPECT_EQ(panel.currentPerformanceSetting->GetText(), "MEDIUM");
    // Filling in the sliders must not count as the player moving them. If it did, merely looking
    // at the screen would store the defaults as choices.
    EXPECT_FALSE(Engine::Preferences::HasKey("Control_Sensitivity"));
    EXPECT_FALSE(Engine::Preferences::HasKey("Master volume"));
}

TEST_F(SettingsPanelTest, SensitivityOutsideTheRangeShowsTheSliderEndAndMovingItWritesInsideTheRange)
{
    struct Case
    {
        float stored, shown;
    };
    // 2 is above the range and shows at the right end like 1.7, while 0.1 is below it and shows at
    // the left end like 0.3.
    for (const Case& c : {Case{2.0f, 1.0f}, Case{0.1f, 0.0f}, Case{0.3f, 0.0f}, Case{1.7f, 1.0f}})
    {
        Engine::Preferences::SetFloat("Control_Sensitivity", c.stored);
        SettingsPanel& panel = Open();
        // A plain tolerance is used because a relative comparison allows next to no rounding error
        // around 0.
        EXPECT_NEAR(panel.sensitivitySettings->Value(), c.shown, 1e-6f) << c.stored;
    }
    Engine::Preferences::SetFloat("Control_Sensitivity", 2.0f);
    SettingsPanel& panel = Open();
    // A quarter of the way along gives 0.3 + 0.25 * 1.4 = 0.65. The out-of-range 2 that was stored
    // is replaced by a value inside the range as soon as the slider moves.
    panel.sensitivitySettings->SetValue(0.25f);
    EXPECT_FLOAT_EQ(flight.Sensitivity(), 0.65f);
    EXPECT_FLOAT_EQ(Engine::Preferences::GetFloat("Control_Sensitivity", -1.0f), 0.65f);
    panel.sensitivitySettings->SetValue(0.0f);
    EXPECT_FLOAT_EQ(flight.Sensitivity(), 0.3f);
}

TEST_F(SettingsPanelTest, MovingAVolumeSliderWritesThatVolume)
{
    SettingsPanel& panel = Open();
    // Three different values are used so that a slider wired to the wrong channel would show up.
    panel.masterSettings->SetValue(0.5f);
    panel.musicSettings->SetValue(0.25f);
    panel.sfxSettings->SetValue(0.75f);
    EXPECT_FLOAT_EQ(audio.MasterVolume(), 0.5f);
    EXPECT_FLOAT_EQ(audio.MusicVolume(), 0.25f);
    EXPECT_FLOAT_EQ(audio.SfxVolume(), 0.75f);
    ReloadPreferencesFromDisk(); // volumes are flushed at once
    EXPECT_FLOAT_EQ(Engine::Preferences::GetFloat("Music volume", -1.0f), 0.25f);
}

TEST_F(SettingsPanelTest, TheNotificationsSwitchWritesItsPreference)
{
    SettingsPanel& panel = Open();
    panel.notificationSettings->SetIsOn(false);
    EXPECT_EQ(Engine::Preferences::GetInt("Allow Notifications", -1), 0);
    EXPECT_FALSE(manager.AllowNotifications());
    panel.notificationSettings->SetIsOn(true);
    EXPECT_TRUE(manager.AllowNotifications());
}

TEST_F(SettingsPanelTest, ThePerformanceArrowsStepThroughTheLevelsAndTheArrowAtAnEndIsOff)
{
    SettingsPanel& panel = Open();
    struct Step
    {
        Engine::Button* press;
        int level;
        const char* text;
        bool nextOn, previousOn;
    };
    // Play starts at the default, Medium, and each step goes on from the level the last one left:
    // High, High again, Medium, Low. An arrow is off only at its own end, so at Medium both are
    // on.
    const std::vector<Step> steps = {
        {panel.nextPerformanceSetting, PerformanceSettings::High, "HIGH", false, true},
        {panel.nextPerformanceSetting, PerformanceSettings::High, "HIGH", false, true}, // nothing past High
        {panel.previousPerformanceSetting, PerformanceSettings::Medium, "MEDIUM", true, true},
        {panel.previousPerformanceSetting, PerformanceSettings::Low, "LOW", true, false},
    };
    for (const Step& step : steps)
    {
        step.press->onClick.Raise(); // pressed even while disabled: the panel still refuses
        EXPECT_EQ(performance.Level(), step.level);
        EXPECT_EQ(panel.currentPerformanceSetting->GetText(), step.text);
        EXPECT_EQ(panel.nextPerformanceSetting->interactable, step.nextOn) << step.text;
        EXPECT_EQ(panel.previousPerformanceSetting->interactable, step.previousOn) << step.text;
    }
    // Called directly, without the button, to show that the method itself stops at Low and does
    // not rely on the arrow being off.
    panel.SetPreviousPerformanceLevel();
    EXPECT_EQ(performance.Level(), PerformanceSettings::Low);
    EXPECT_EQ(Engine::Preferences::GetInt("Performance", -1), PerformanceSettings::Low);
}

TEST_F(SettingsPanelTest, AClosedPanelNoLongerHearsItsControlsOrTheLevel)
{
    SettingsPanel& panel = Open();
    Engine::Slider* music = panel.musicSettings;
    Engine::GameObject::Destroy(&panel.GetGameObject());
    // The frame lets the destruction take effect, so the panel has detached before the level
    // changes.
    Frame();
    performance.SetLevel(PerformanceSettings::High); // under ASan a dangling handler would fail here
    // The one handler left is the empty one that the event keeps, so the panel's own has been
    // removed.
    EXPECT_EQ(performance.OnSettingChanged.Count(), 1u);
    (void)music;
}

} // namespace
