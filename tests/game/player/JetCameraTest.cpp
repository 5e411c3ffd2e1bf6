// The chase camera's two rules, on a portrait phone screen: every part of the jet stays in
// the picture however it is steered, and the camera never sits inside a course solid.
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/input/GestureDispatcher.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "game/levels/ShipMovementSettings.h"
#include "game/player/InputController.h"
#include "game/player/JetCamera.h"
#include "game/player/Player.h"
#include "game/player/PlayerController.h"
#include "support/EngineFixture.h"

namespace VarnelTest
{
namespace
{

using Engine::Input;
using Engine::Key;

// The cockpit strip covers the bottom of the screen: the jet must stay above it.
constexpr float CockpitShare = 150.0f / 1280.0f;

struct Tuning
{
    const char* name;
    std::pair<float, float> horizontalMovementMinMax;
    glm::vec3 offset;
    float maxSideLag;
};
// The authored defaults: the camera moves half as far sideways as the jet, with no limit
// on how far it trails, so only the view rule keeps the jet in the picture.
const Tuning Untuned{"untuned", {-15.0f, 15.0f}, {0.0f, 2.5f, -11.0f}, -1.0f};
// As the mission scene tunes it: the camera follows most of the jet's sideways travel
// and trails it by at most 1.5 units.
const Tuning Mission{"mission", {-27.0f, 27.0f}, {0.0f, 2.5f, -11.0f}, 1.5f};

// A jet flying down the course with its controller and a keyboard and touch input, the
// chase camera behind it; 720 x 1280, the phone's portrait screen.
class JetCameraTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        Clean();
        Engine::Screen::SetResolution(720, 1280, false);
    }
    void TearDown() override
    {
        EngineFixture::TearDown();
        Clean();
    }
    static void Clean()
    {
        Engine::Screen::Reset();
        Input::Reset();
        Engine::GestureDispatcher::Instance().Clear();
    }

    void Build(const Tuning& tuning, glm::vec3 jetStart = {0.0f, 6.0f, 0.0f})
    {
        Engine::GameObject::Create("Input")->AddComponent<Varnel::InputController>();
        Engine::GameObject* jet = Engine::GameObject::Create("Player");
        jet->GetTransform().SetPosition(jetStart);
        m_Pivot = &Engine::GameObject::Create("Pivot", jet)->GetTransform();
        jet->AddComponent<Varnel::Player>();
        jet->AddConfigured<Varnel::PlayerController>(
            [&](Varnel::PlayerController& c)
            {
                c.pivot = m_Pivot;
                c.settings = &m_Settings;
            });
        m_Jet = &jet->GetTransform();
        Engine::GameObject* eye = Engine::GameObject::Create("Main Camera");
        eye->SetTag("MainCamera");
        eye->GetTransform().SetPosition(jetStart + tuning.offset);
        eye->GetTransform().SetEulerAngles({8.0f, 0.0f, 0.0f});
        m_Camera = &eye->AddConfigured<Engine::Camera>([](Engine::Camera& c) { c.fieldOfView = 70.0f; });
        m_Chase = &eye->AddConfigured<Varnel::JetCamera>(
            [&](Varnel::JetCamera& chase)
            {
                chase.settings = &m_Settings;
                chase.horizontalMovementMinMax = tuning.horizontalMovementMinMax;
                chase.offset = tuning.offset;
                chase.maxSideLag = tuning.maxSideLag;
            });
    }

    // A course solid, as the pieces make them: a tagged box volume.
    static Engine::GameObject& AddSolid(const char* tag, const glm::vec3& size, const glm::vec3& position)
    {
        Engine::GameObject* solid = Engine::GameObject::Create(tag);
        solid->SetTag(tag);
        solid->GetTransform().SetPosition(position);
        Engine::Collider::AddBox(*solid, size);
        return *solid;
    }

    static void Step()
    {
        Input::Update(1.0f / 60.0f);
        Frame();
    }

    static std::string Text(const glm::vec3& p)
    {
        return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.z) + ")";
    }

    // Empty while every vertex of the jet's model, rolled as the pivot rolls it, is in the
    // picture above the cockpit strip (or within `slack` of a side); else the first vertex
    // that is not.
    std::string JetOffScreen(float slack = 0.0f) const
    {
        for (const glm::vec3& vertex : m_Model->vertices)
        {
            const glm::vec3 v = m_Camera->WorldToViewportPoint(m_Pivot->TransformPoint(vertex));
            if (v.z <= m_Camera->nearClipPlane || v.x < -slack || v.x > 1.0f + slack || v.y < CockpitShare ||
                v.y > 1.0f)
            {
                return "vertex at viewport (" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " +
                       std::to_string(v.z) + "), jet x " + std::to_string(m_Jet->Position().x) +
                       ", camera x " + std::to_string(m_Camera->GetTransform().Position().x);
            }
        }
        return {};
    }

    // Frames in which some part of the jet left the picture, with the first such one.
    struct Watch
    {
        int framesOff = 0;
        std::string first;
    };
    void Check(Watch& watch, float slack = 0.0f) const
    {
        const std::string off = JetOffScreen(slack);
        if (!off.empty() && watch.framesOff++ == 0)
        {
            watch.first = off;
        }
    }

    Varnel::ShipMovementSettings m_Settings;
    Engine::MeshPtr m_Model = Engine::MeshBuilder::Jet();
    Engine::Transform* m_Jet = nullptr;
    Engine::Transform* m_Pivot = nullptr;
    Engine::Camera* m_Camera = nullptr;
    Varnel::JetCamera* m_Chase = nullptr;
};

TEST_F(JetCameraTest, AHeldSteeringKeyKeepsTheWholeJetInThePicture)
{
    const Tuning tunings[] = {Untuned, Mission};
    for (const Tuning& tuning : tunings)
    {
        Build(tuning);
        Watch watch;
        for (const Key key : {Key::Left, Key::Right, Key::Left})
        {
            // Long enough to cross the whole corridor and sit at its edge for a while.
            Input::KeyDown(key);
            for (int i = 0; i < 60 * 4; ++i)
            {
                Step();
                Check(watch);
            }
            Input::KeyUp(key);
            for (int i = 0; i < 30; ++i)
            {
                Step();
                Check(watch);
            }
        }
        EXPECT_LT(m_Jet->Position().x, -20.0f) << tuning.name << ": the keys steer the jet";
        EXPECT_EQ(watch.framesOff, 0) << tuning.name << ": " << watch.first;
        Engine::World::Instance().DestroyAll();
        Frame();
    }
}

TEST_F(JetCameraTest, FastSwipesAcrossTheScreenKeepTheWholeJetInThePicture)
{
    Build(Untuned);
    Watch watch;
    for (const float direction : {1.0f, 1.0f, 1.0f, -1.0f, -1.0f, -1.0f, -1.0f, -1.0f, -1.0f})
    {
        // One swipe across the screen in a quarter of a second, then the finger lifts.
        const float from = direction > 0.0f ? 40.0f : 680.0f;
        Input::TouchDown(1, {from, 900.0f});
        for (int i = 1; i <= 15; ++i)
        {
            Input::TouchMove(1, {from + direction * 640.0f * static_cast<float>(i) / 15.0f, 900.0f});
            Step();
            Check(watch);
        }
        Input::TouchUp(1, {from + direction * 640.0f, 900.0f});
        Step();
        Check(watch);
    }
    for (int i = 0; i < 60; ++i)
    {
        Step();
        Check(watch);
    }
    EXPECT_LT(m_Jet->Position().x, -15.0f) << "the swipes steer the jet";
    EXPECT_EQ(watch.framesOff, 0) << watch.first;
}

TEST_F(JetCameraTest, TurningBackBehindAPillarTheJetJustMissedTheCameraSlidesPastIt)
{
    // The jet grazes a pillar's right side and turns back left as soon as it is past: the
    // camera, half a second behind on the jet's old line, would sweep into the pillar.
    Build(Mission, {4.5f, 6.0f, 0.0f});
    Engine::GameObject& pillar = AddSolid("Obstacle", {6.0f, 18.0f, 6.0f}, {0.0f, 8.0f, 70.0f});
    Frame();
    int framesInside = 0;
    Watch watch;
    bool turned = false;
    while (m_Jet->Position().z < 110.0f)
    {
        if (m_Jet->Position().z > 76.0f && !turned)
        {
            Input::KeyDown(Key::Left);
            turned = true;
        }
        Step();
        // Kept out of the pillar beside it, the camera cannot follow the jet's turn all the
        // way for a frame or two: a wing tip may touch the edge, no more.
        Check(watch, 0.02f);
        const glm::vec3 d = glm::abs(m_Camera->GetTransform().Position() - pillar.GetTransform().Position());
        const glm::vec3 half = glm::vec3(3.0f, 9.0f, 3.0f) + glm::vec3(m_Camera->nearClipPlane);
        framesInside += d.x < half.x && d.y < half.y && d.z < half.z;
    }
    EXPECT_LT(m_Jet->Position().x, 0.0f) << "the jet turned back";
    EXPECT_EQ(framesInside, 0);
    EXPECT_EQ(watch.framesOff, 0) << watch.first;
    EXPECT_EQ(m_Chase->SolidCount(), 1u) << "found once, at the first frame";
}

TEST_F(JetCameraTest, TheCameraNeverEntersASolidOnTheJetsPathWhetherBesideAboveOrStraightThrough)
{
    struct Case
    {
        const char* name;
        const char* tag;
        glm::vec3 size;
        glm::vec3 position;
        float jetHeight;
        bool jetInView; // not asked of a jet that crashes through the middle of a pillar
    };
    const Case cases[] = {
        // A floating block the jet passes under at its lowest: the camera dips under it too.
        {"block overhead", "Obstacle", {8.0f, 16.0f, 8.0f}, {0.0f, 12.0f, 60.0f}, 2.0f, true},
        // A wall with the jet's path through it: the camera goes ahead of it.
        {"wall", "Obstacle", {40.0f, 24.0f, 3.0f}, {0.0f, 11.0f, 60.0f}, 6.0f, true},
        {"pole", "Pole", {1.2f, 22.0f, 1.2f}, {0.0f, 10.0f, 60.0f}, 6.0f, true},
        {"pillar", "Obstacle", {6.0f, 18.0f, 6.0f}, {0.0f, 8.0f, 60.0f}, 6.0f, false},
    };
    for (const Case& c : cases)
    {
        Build(Mission, {0.0f, c.jetHeight, 0.0f});
        Engine::GameObject& solid = AddSolid(c.tag, c.size, c.position);
        // Parked like a pooled piece while the camera starts, placed later.
        solid.SetActive(false);
        Frame();
        solid.SetActive(true);
        int framesInside = 0;
        Watch watch;
        while (m_Jet->Position().z < 100.0f)
        {
            Step();
            Check(watch);
            const glm::vec3 eye = m_Camera->GetTransform().Position();
            const glm::vec3 half = c.size * 0.5f + glm::vec3(m_Camera->nearClipPlane);
            const glm::vec3 d = glm::abs(eye - c.position);
            framesInside += d.x < half.x && d.y < half.y && d.z < half.z;
        }
        EXPECT_EQ(framesInside, 0) << c.name;
        if (c.jetInView)
        {
            EXPECT_EQ(watch.framesOff, 0) << c.name << ": " << watch.first;
        }
        EXPECT_GT(m_Camera->GetTransform().Position().z, m_Jet->Position().z - 20.0f)
            << c.name << ": still chasing";
        Engine::World::Instance().DestroyAll();
        Frame();
    }
}

} // namespace
} // namespace VarnelTest
