/*
 * Checks how settings travel between the preferences store and the audio, flight and performance
 * objects. SceneAwake loads stored values into them, setters write back and announce, and
 * SceneStop drops subscribers. Out-of-range values are brought into range on both the load and the
 * write path.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "SettingsFixture.h"
#include "engine/core/Preferences.h"

using namespace Varnel;
using Performance::PerformanceSettings;

namespace
{

class SettingsManagerTest : public VarnelTest::SettingsFixture
{
};

TEST_F(SettingsManagerTest, AFirstRunWithNoPreferencesGivesTheDefaults)
{
    std::vector<int> announced;
    // Attached before SceneAwake and still called by it: loading announces the level even when it
    // is only the default. Volume subscribers attached that early are dropped instead.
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
    // Made after the load, this change would reach the old handler if SceneAwake had left it
    // attached.
    audio.SetSfxVolume(0.5f);
    EXPECT_FLOAT_EQ(audio.MasterVolume(), 0.3f);
    EXPECT_FLOAT_EQ(flight.Sensitivity(), 1.5f);
    EXPECT_EQ(performance.Level(), PerformanceSettings::Low);
    EXPECT_EQ(oldSceneCalls, 0);
}

// The stored number is compared with 1, not treated as true when non-zero, so 2 and -1 both mean
// off. It is read from the preferences at each call, so no SceneAwake is needed between cases.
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
    // The fallback of -1 tells a missing key from a stored 0.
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

// A manager with none of its three settings objects assigned must get through the whole scene
// cycle, and notifications are still allowed by default.
TEST_F(SettingsManagerTest, MissingAssetsAreSkipped)
{
    SettingsManager bare;
    bare.SceneAwake();
    bare.SceneStart();
    bare.SceneStop();
    EXPECT_TRUE(bare.AllowNotifications());
}

TEST_F(SettingsManagerTest, StoredValuesOutsideTheirRangesAreTakenToTheNearestEnd)
{
    const float inf = std::numeric_limits<float>::infinity();
    struct Case
    {
        float sensitivity;
        float shownSensitivity;
        float volume;
        float shownVolume;
        int level;
        int shownLevel;
    };
    // Sensitivity is held to 0.3 to 1.7, volume to 0 to 1 and the level to Low to High: -2 becomes
    // 0.3, a volume of 1.5 becomes 1 and level 3 becomes High. The order of the cases matters,
    // because the last one expects the volume of 0.4 that the case before it left behind.
    for (const Case& c :
         {Case{-2.0f, 0.3f, -0.5f, 0.0f, -3, PerformanceSettings::Low},
          Case{0.1f, 0.3f, 1.5f, 1.0f, 3, PerformanceSettings::High},
          Case{1e30f, 1.7f, 0.4f, 0.4f, std::numeric_limits<int>::max(), PerformanceSettings::High},
          // Not a number at all: the default sensitivity, the volume it had.
          Case{inf, 1.0f, std::nanf(""), 0.4f, 1, PerformanceSettings::Medium}})
    {
        Engine::Preferences::SetFloat("Control_Sensitivity", c.sensitivity);
        Engine::Preferences::SetFloat("Sfx volume", c.volume);
        Engine::Preferences::SetInt("Performance", c.level);
        manager.SceneAwake();
        EXPECT_FLOAT_EQ(flight.Sensitivity(), c.shownSensitivity) << c.sensitivity;
        EXPECT_FLOAT_EQ(audio.SfxVolume(), c.shownVolume) << c.volume;
        EXPECT_EQ(performance.Level(), c.shownLevel) << c.level;
    }
}

TEST_F(SettingsManagerTest, ASensitivityWrittenByCodeIsKeptInRangeToo)
{
    flight.SetSensitivity(-1.0f);
    EXPECT_FLOAT_EQ(flight.Sensitivity(), 0.3f);
    // The value is brought into range before it is stored, so the preferences hold 0.3 and never
    // the -1 that was passed.
    EXPECT_FLOAT_EQ(Engine::Preferences::GetFloat("Control_Sensitivity", 0.0f), 0.3f);
    flight.SetSensitivity(9.0f);
    EXPECT_FLOAT_EQ(flight.Sensitivity(), 1.7f);
}

} // namespace
