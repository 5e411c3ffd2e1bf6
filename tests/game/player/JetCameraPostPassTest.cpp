/*
 * Checks that a chase camera sets the post pass of its Camera from the performance level, on its
 * first frame and on later changes. AddChase ties the camera to the fixture's own settings object,
 * and SetLevel on that object then drives the tests. A removed camera must no longer be listening.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/player/JetCamera.h"
#include "game/settings/PerformanceSettings.h"
#include "support/EngineFixture.h"

using Varnel::JetCamera;
using Varnel::Performance::PerformanceSettings;

namespace
{

// A chase camera (no jet: the post pass does not need one) following a performance level.
class JetCameraPostPassTest : public VarnelTest::EngineFixture
{
protected:
    JetCamera& AddChase()
    {
        Engine::GameObject* object = Engine::GameObject::Create("Main Camera");
        camera = &object->AddComponent<Engine::Camera>();
        return object->AddConfigured<JetCamera>([&](JetCamera& chase)
                                                { chase.performanceSettings = &settings; });
    }

    // Fixture members live until after TearDown, so the address given to a chase camera stays
    // valid while the scene is taken down.
    PerformanceSettings settings;
    Engine::Camera* camera = nullptr;
};

TEST_F(JetCameraPostPassTest, ThePostPassIsOnAtHighAndOffAtMediumAndLowFromStartAndOnEveryChange)
{
    struct Case
    {
        int level;
        bool post;
    };
    for (const Case& c : {Case{PerformanceSettings::Low, false}, Case{PerformanceSettings::Medium, false},
                          Case{PerformanceSettings::High, true}})
    {
        settings.SetLevel(c.level);
        AddChase();
        // The flag starts at the opposite of the expected value, so the check passes only if the
        // chase camera writes it.
        camera->postProcessing = !c.post;
        Frame();
        EXPECT_EQ(camera->postProcessing, c.post) << "at start, level " << c.level;
    }
    settings.SetLevel(PerformanceSettings::Medium);
    EXPECT_FALSE(camera->postProcessing);
    settings.SetLevel(PerformanceSettings::High);
    EXPECT_TRUE(camera->postProcessing);
    settings.SetLevel(7); // unknown: as it was
    EXPECT_TRUE(camera->postProcessing);
}

TEST_F(JetCameraPostPassTest, AChaseCameraGoneHearsNoMoreLevels)
{
    JetCamera& chase = AddChase();
    Frame();
    const std::size_t listening = settings.OnSettingChanged.Count();
    Engine::GameObject::Destroy(&chase.GetGameObject());
    Frame();
    EXPECT_EQ(settings.OnSettingChanged.Count(), listening - 1);
    // A handler left behind would be called here on a destroyed camera.
    settings.SetLevel(PerformanceSettings::Low);
}

} // namespace
