/*
 * Checks when the frame rate meter starts reporting and what it reports. Tests run frames of a
 * fixed length and collect each OnFpsUpdated value in readings; nothing comes until the scene has
 * settled on the game clock, then one reading per half second.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/settings/PerformanceManager.h"
#include "support/EngineFixture.h"

using Varnel::Performance::PerformanceManager;

namespace
{

class PerformanceManagerTest : public VarnelTest::EngineFixture
{
protected:
    PerformanceManager& Make()
    {
        PerformanceManager& meter = Engine::GameObject::Create("meter")->AddComponent<PerformanceManager>();
        meter.OnFpsUpdated.Add([this](float fps) { readings.push_back(fps); });
        return meter;
    }
    std::vector<float> readings;
};

TEST_F(PerformanceManagerTest, NothingIsMeasuredWhileTheSceneSettles)
{
    const PerformanceManager& meter = Make();
    EXPECT_EQ(PerformanceManager::Instance(), &meter);
    Frames(290, 1.0 / 60.0); // 4.83 s
    EXPECT_TRUE(readings.empty());
}

TEST_F(PerformanceManagerTest, AfterSettlingEachHalfSecondWindowReportsItsRate)
{
    Make();
    Frames(300, 1.0 / 60.0);
    // Drops a reading that may have come as settling ended, so index 0 below belongs to the 60 fps
    // frames.
    readings.clear();
    Frames(60, 1.0 / 60.0); // two windows at 60 fps
    Frames(40, 1.0 / 30.0); // two windows and more at 30 fps
    ASSERT_GE(readings.size(), 4u);
    // One frame more in half a second moves a reading by 2 fps, so the tolerance of 4 covers one
    // at each end.
    EXPECT_NEAR(readings[0], 60.0f, 4.0f); // a window may hold a frame either side of its ends
    EXPECT_NEAR(readings[1], 60.0f, 4.0f);
    EXPECT_NEAR(readings.back(), 30.0f, 4.0f);
    for (float fps : readings)
    {
        EXPECT_GE(fps, 28.0f); // no one-frame windows while catching up with the clock
    }
}

TEST_F(PerformanceManagerTest, ThePausedGameClockDelaysTheStart)
{
    Make();
    Engine::Time::SetTimeScale(0.0f);
    // Ten seconds of frames would be twice the settling time, but the scaled clock stands still.
    Frames(600, 1.0 / 60.0);
    EXPECT_TRUE(readings.empty());
}

TEST_F(PerformanceManagerTest, RemovingTheMeterDropsItsSubscribersAndInstance)
{
    PerformanceManager& meter = Make();
    Engine::GameObject::Destroy(&meter.GetGameObject());
    Frame();
    EXPECT_EQ(PerformanceManager::Instance(), nullptr);
}

} // namespace
