/*
 * Exercises the on-screen parts that react to the player's jet or to a destructible, then the
 * menu's display camera. Each test builds a few objects, wires the component under test through
 * its public fields, runs frames and reads back transforms, texts or fields of view.
 * WorldDisplaysTest supplies a jet named "Player", while DisplayCameraTest builds an input
 * controller, a rig with a pivot and three cameras. Touch input takes the longer path: raw touches
 * go into the input layer, and the frame that follows lets the rig react.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/GestureDispatcher.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/combat/Destructible.h"
#include "game/player/DisplayCamera.h"
#include "game/player/HealthBar.h"
#include "game/player/InputController.h"
#include "game/player/Player.h"
#include "game/player/PlayerTracker.h"
#include "game/player/ScaleWithPlayerOffset.h"
#include "game/player/UIScaleWithPlayerOffset.h"
#include "support/EngineFixture.h"

namespace VarnelTest
{
namespace
{

using namespace Varnel;

// A jet at the origin for the followers and scalers to read.
class WorldDisplaysTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        m_Jet = Engine::GameObject::Create("Player");
        m_Jet->AddComponent<Player>();
    }
    Engine::GameObject* m_Jet = nullptr;
};

TEST_F(WorldDisplaysTest, AHealthBarFollowsItsDestructibleAndRoundsThePercentUp)
{
    Engine::GameObject* enemy = Engine::GameObject::Create("Enemy");
    auto& destructible = enemy->AddComponent<Combat::Destructible>();
    destructible.SetFullHealth(1000.0f);
    // The bar is a child of the enemy but the percent text has no parent, so the text can still be
    // read once the bar is destroyed.
    Engine::GameObject* bar = Engine::GameObject::Create("Health Bar", enemy);
    auto& image = bar->AddComponent<Engine::Image>();
    auto& text = Engine::GameObject::Create("Percent")->AddComponent<Engine::Text>(); // outlives the bar
    Engine::GameObject* fill = Engine::GameObject::Create("Fill", bar);
    // The uneven starting scale lets the test tell a scaled width from an overwritten one: health
    // must multiply the original 4.0 and leave 0.5 alone.
    fill->GetTransform().SetLocalScale({4.0f, 0.5f, 1.0f});
    bar->AddConfigured<HealthBar>(
        [&](HealthBar& b)
        {
            b.meter = &image;
            b.text = &text;
            b.fillBar = &fill->GetTransform();
            b.destructible = &destructible;
        });
    Frame();
    struct Case
    {
        float health;
        const char* text;
    };
    // 121 of 1000 is 12.1 percent and shows as 13%, while 570 is a whole percent and must stay at
    // 57%. Full and zero health cover both ends, and zero comes last because the check after the
    // bar's removal relies on the text reading 0%.
    for (const Case& c : {Case{121.0f, "13%"}, Case{570.0f, "57%"}, Case{1000.0f, "100%"}, Case{0.0f, "0%"}})
    {
        // No frame runs between this call and the expectations, so the bar has to update its
        // image, text and fill while the health is being set.
        destructible.SetHealth(c.health);
        EXPECT_FLOAT_EQ(image.fillAmount, c.health / 1000.0f);
        EXPECT_EQ(text.GetText(), c.text) << c.health;
        EXPECT_FLOAT_EQ(fill->GetTransform().LocalScale().x, 4.0f * c.health / 1000.0f);
        EXPECT_FLOAT_EQ(fill->GetTransform().LocalScale().y, 0.5f);
    }
    // The frame after the destruction lets the removal complete before the health changes. A bar
    // still listening would turn the leftover 0% into 50%.
    Engine::GameObject::Destroy(bar);
    Frame();
    destructible.SetHealth(500.0f); // a removed bar hears nothing
    EXPECT_EQ(text.GetText(), "0%");
}

TEST_F(WorldDisplaysTest, TheTrackerTakesTheJetsCoordinateOnlyOnTheFollowedAxes)
{
    Engine::GameObject* sky = Engine::GameObject::Create("Sky");
    sky->GetTransform().SetPosition({1.0f, 2.0f, 3.0f});
    sky->AddConfigured<PlayerTracker>(
        [](PlayerTracker& t)
        {
            t.followPlayerX = true;
            t.followPlayerZ = true;
        });
    // Every coordinate of the jet differs from the sky's, so a wrongly followed axis shows. X goes
    // from 1 to 7 and Z from 3 to 900, while Y stays at 2 because its flag was not set.
    m_Jet->GetTransform().SetPosition({7.0f, 8.0f, 900.0f});
    Frame();
    EXPECT_EQ(sky->GetTransform().Position(), glm::vec3(7.0f, 2.0f, 900.0f));
}

TEST_F(WorldDisplaysTest, ScalersGrowOnlyBeyondTheMinimumOffsetAndTheUiOneKeepsItsApparentSize)
{
    Engine::GameObject* near = Engine::GameObject::Create("Near");
    // The jet stays at the origin, so each object's Z is its distance from it: 4.9 is within the
    // minimum offset, 50 and 40 are beyond it.
    near->GetTransform().SetPosition({0.0f, 0.0f, 4.9f});
    near->AddComponent<ScaleWithPlayerOffset>();
    Engine::GameObject* far = Engine::GameObject::Create("Far");
    far->GetTransform().SetPosition({0.0f, 0.0f, 50.0f});
    far->AddConfigured<ScaleWithPlayerOffset>([](ScaleWithPlayerOffset& s) { s.scaleFactor = 0.01f; });
    Engine::GameObject* label = Engine::GameObject::Create("Label");
    label->GetTransform().SetPosition({0.0f, 0.0f, 40.0f});
    label->AddConfigured<UIScaleWithPlayerOffset>([](UIScaleWithPlayerOffset& s) { s.scaleFactor = 0.05f; });

    Frame(0.1);
    EXPECT_EQ(near->GetTransform().LocalScale(), glm::vec3(1.0f));
    // The world scaler multiplies its current scale by 1 + factor * distance * frame time, here 1
    // + 0.01 * 50 * 0.1 = 1.05. The label's scale is factor * distance, 0.05 * 40 = 2, with no
    // frame time in it.
    EXPECT_FLOAT_EQ(far->GetTransform().LocalScale().x, 1.0f + 0.01f * 50.0f * 0.1f);
    EXPECT_FLOAT_EQ(label->GetTransform().LocalScale().x, 2.0f);
    // A second identical frame separates the two rules: the world scaler compounds to 1.1025, the
    // label stays at 2.
    Frame(0.1);
    EXPECT_FLOAT_EQ(far->GetTransform().LocalScale().x, 1.05f * 1.05f) << "it keeps growing";
    EXPECT_FLOAT_EQ(label->GetTransform().LocalScale().x, 2.0f) << "proportional, not cumulative";
}

TEST_F(WorldDisplaysTest, TheUiScalerFacesTheCamerasPitch)
{
    Engine::GameObject* camera = Engine::GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->GetTransform().SetEulerAngles({15.0f, 0.0f, 0.0f});
    camera->AddComponent<Engine::Camera>();
    Engine::GameObject* label = Engine::GameObject::Create("Label");
    label->GetTransform().SetEulerAngles({0.0f, 30.0f, 0.0f});
    label->AddComponent<UIScaleWithPlayerOffset>();
    Frame();
    // Pitch comes from the camera and yaw from the label itself. The two start with different
    // angles, so copying the camera's whole rotation would fail on Y.
    EXPECT_NEAR(label->GetTransform().EulerAngles().x, 15.0f, 1e-3f);
    EXPECT_NEAR(label->GetTransform().EulerAngles().y, 30.0f, 1e-3f);
}

// The ship display of the menus: a scene with its input controller and three cameras.
class DisplayCameraTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        // The dispatcher is a singleton that outlives each test, so it is emptied before the input
        // controller is created and again after teardown. Otherwise gesture state could carry over
        // from one test to the next.
        Engine::GestureDispatcher::Instance().Clear();
        m_Input = &Engine::GameObject::Create("Input")->AddComponent<InputController>();
        // The loop variable is a reference to the array slot, so assigning to it fills m_Cameras.
        // The 70 degrees must be in place before the display is created, because it takes its
        // starting field of view from the jet camera.
        for (Engine::Camera*& camera : m_Cameras)
        {
            camera = &Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
            camera->fieldOfView = 70.0f;
        }
        Engine::GameObject* rig = Engine::GameObject::Create("Display Camera");
        m_Pivot = &Engine::GameObject::Create("Pivot", rig)->GetTransform();
        m_Pivot->SetLocalEulerAngles({25.0f, 0.0f, 0.0f});
        m_Display = &rig->AddConfigured<DisplayCamera>(
            [&](DisplayCamera& d)
            {
                d.pivot = m_Pivot;
                d.sceneCamera = m_Cameras[0];
                d.jetCamera = m_Cameras[1];
                d.uiCamera = m_Cameras[2];
            });
        Frame();
    }
    void TearDown() override
    {
        EngineFixture::TearDown();
        Engine::GestureDispatcher::Instance().Clear();
    }
    InputController* m_Input = nullptr;
    // In order: scene camera, jet camera, UI camera.
    Engine::Camera* m_Cameras[3] = {};
    Engine::Transform* m_Pivot = nullptr;
    DisplayCamera* m_Display = nullptr;
};

TEST_F(DisplayCameraTest, APinchWidensAllThreeCamerasWithinTheRangeUnlessZoomIsOff)
{
    EXPECT_FLOAT_EQ(m_Display->fov, 70.0f) << "taken from the jet camera";
    struct Step
    {
        bool allowed;
        float multiplier;
        float fov;
    };
    // The steps build on each other. The first moves 70 to 70.5, the disallowed one leaves that
    // value alone, and the two extreme multipliers end at the limits of 120 and 60.
    for (const Step& s : {Step{true, 1.5f, 70.5f}, Step{false, 1.5f, 70.5f}, Step{true, 200.0f, 120.0f},
                          Step{true, -500.0f, 60.0f}})
    {
        m_Display->AllowZoom(s.allowed);
        m_Display->HandleOnPinchScreen(s.multiplier);
        for (const Engine::Camera* camera : m_Cameras)
        {
            EXPECT_FLOAT_EQ(camera->fieldOfView, s.fov) << s.multiplier;
        }
    }
}

TEST_F(DisplayCameraTest, APanTurnsTheRigAndTiltsThePivotInsideItsLimits)
{
    // Dragging right and up for a while: the rig turns, the pivot stops at its lower limit.
    Engine::Input::TouchDown(1, {100.0f, 900.0f});
    Engine::Input::Update(1.0f / 60.0f);
    Frame();
    // Thirty moves of 20 pixels carry the finger from (100, 900) to (700, 300). Input is updated
    // before each frame so that the frame sees the newest touch position.
    for (int i = 1; i <= 30; ++i)
    {
        Engine::Input::TouchMove(1, {100.0f + 20.0f * i, 900.0f - 20.0f * i});
        Engine::Input::Update(1.0f / 60.0f);
        Frame();
    }
    const glm::vec3 rig = m_Display->GetTransform().EulerAngles();
    EXPECT_GT(rig.y, 1.0f);
    // Angles read back as positive values, as the 315 below shows, so staying under 180 tells a
    // turn to the right from one to the left.
    EXPECT_LT(rig.y, 180.0f);
    const float pitch = m_Pivot->LocalEulerAngles().x;
    EXPECT_TRUE(pitch >= 20.0f - 1e-3f && pitch <= 40.0f + 1e-3f) << pitch;
    // The pivot starts at 25 degrees, more than a degree from either limit, so this passes only if
    // the drag really pushed it to one.
    EXPECT_TRUE(pitch < 21.0f || pitch > 39.0f) << "pinned at a limit: " << pitch;

    // The shop view sets absolute angles, so the result does not depend on where the drag left the
    // rig and the pivot.
    m_Display->OrientForShop();
    EXPECT_NEAR(m_Pivot->LocalEulerAngles().x, 30.0f, 1e-3f);
    EXPECT_NEAR(m_Display->GetTransform().EulerAngles().y, 315.0f, 1e-3f);
    EXPECT_FLOAT_EQ(m_Cameras[2]->fieldOfView, 90.0f);
}

} // namespace
} // namespace VarnelTest
