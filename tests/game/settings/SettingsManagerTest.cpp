#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Preferences.h"
#include "game/audio/AudioFixture.h"
#include "game/audio/AudioSettings.h"
#include "game/levels/ShipMovementSettings.h"
#include "game/settings/PerformanceSettings.h"
#include "game/settings/SettingsManager.h"

using namespace Varnel;
using Performance::PerformanceSettings;

namespace
{

class SettingsManagerTest : public VarnelTest::AudioFixture
{
protected:
    void SetUp() override
    {
        AudioFixture::SetUp();
        manager.audioSettings = &audio;
        manager.shipMovementSettings = &flight;
        manager.performanceSettings = &performance;
    }

    Audio::AudioSettings audio;
    ShipMovementSettings flight;
    PerformanceSettings performance;
    SettingsManager manager;
};

TEST_F(SettingsManagerTest, AFirstRunWithNoPreferencesGivesTheDefaults)
{
    std::vector<int> announced;
    performance.OnSettingChanged.Add([&](int level) { announced.push_back(level); });
    manager.SceneAwake();

    EXPECT_FLOAT_EQ(audio.MasterVolume(), 1.0f);
    EXPECT_FLOAT_EQ(audio.MusicVolume(), 1.0f);
    EXPECT_FLOAT_EQ(audio.SfxVolume(), 1.0f);
    EXPECT_FLOAT_EQ(flight.Sensitivity(), 1.0f);
    EXPECT_TRUE(manager.AllowNotifications());
    EXPECT_EQ(performance.Level(), PerformanceSettings::Medium);
    EXPECT_EQ(announced, std::vector<int>{PerformanceSettings::Medium});
    EXPECT_FALSE(Engine::Preferences::HasKey("Control_Sensitivity")); // read, not written back
}

TEST_F(SettingsManagerTest, SceneAwakeLoadsStoredValuesAndDropsTheOldSceneVolumeSubscribers)
{
    Engine::Preferences::SetFloat("Master volume", 0.3f);
    Engine::Preferences::SetFloat("Control_Sensitivity", 1.5f);
    Engine::Preferences::SetInt("Performance", PerformanceSettings::Low);
    int oldSceneCalls = 0;
    audio.OnVolumeChanged.Add([&](Audio::AudioChannel) { ++oldSceneCalls; });

    manager.SceneAwake();
    audio.SetSfxVolume(0.5f);
    EXPECT_FLOAT_EQ(audio.MasterVolume(), 0.3f);
    EXPECT_FLOAT_EQ(flight.Sensitivity(), 1.5f);
    EXPECT_EQ(performance.Level(), PerformanceSettings::Low);
    EXPECT_EQ(oldSceneCalls, 0);
}

TEST_F(SettingsManagerTest, NotificationsAreAllowedOnlyWhenTheStoredValueIsOne)
{
    struct Case
    {
        int stored;
        bool allowed;
    };
    for (const Case& c : {Case{1, true}, Case{0, false}, Case{2, false}, Case{-1, false}})
    {
        Engine::Preferences::SetInt("Allow Notifications", c.stored);
        EXPECT_EQ(manager.AllowNotifications(), c.allowed) << c.stored;
    }
    manager.SetAllowNotifications(true);
    EXPECT_EQ(Engine::Preferences::GetInt("Allow Notifications", -1), 1);
    manager.SetAllowNotifications(false);
    EXPECT_EQ(Engine::Preferences::GetInt("Allow Notifications", -1), 0);
}

TEST_F(SettingsManagerTest, ALevelWriteIsStoredAndAnnouncedAndSceneStopDropsTheSubscribers)
{
    std::vector<int> announced;
    performance.OnSettingChanged.Add([&](int level) { announced.push_back(level); });
    performance.SetLevel(PerformanceSettings::High);
    EXPECT_EQ(Engine::Preferences::GetInt("Performance", -1), PerformanceSettings::High);
    EXPECT_EQ(announced, std::vector<int>{PerformanceSettings::High});

    manager.SceneStop();
    performance.SetLevel(PerformanceSettings::Low);
    EXPECT_EQ(announced.size(), 1u);
    EXPECT_EQ(performance.OnSettingChanged.Count(), 1u); // the one empty handler
}

TEST_F(SettingsManagerTest, MissingAssetsAreSkipped)
{
    SettingsManager bare;
    bare.SceneAwake();
    bare.SceneStart();
    bare.SceneStop();
    EXPECT_TRUE(bare.AllowNotifications());
}

} // namespace
