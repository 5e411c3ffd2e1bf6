// The chase camera in the real missions at the phone's 720 x 1280: steered hard with the
// keys the jet stays on screen, and flown through every world the camera never ends up
// inside the course's obstacles and poles (a screen of one colour).
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ScreenFixture.h"
#include "engine/core/Handle.h"
#include "engine/core/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/levels/LevelManager.h"
#include "game/player/Player.h"

namespace VarnelTest
{
namespace
{

// Kept out of a pillar the jet grazes and turns back behind, the camera cannot follow the
// turn all the way for a frame or two: a wing tip may touch the screen's edge, no more.
constexpr float EdgeSlack = 0.02f;

class ChaseCameraTest : public ScreenFixture
{
protected:
    void SetUp() override
    {
        Engine::Screen::SetResolution(720, 1280, false);
        ScreenFixture::SetUp();
    }
    void TearDown() override
    {
        ScreenFixture::TearDown();
        Engine::Screen::Reset();
    }

    // The course's solids, the way the pieces tag them; found once per mission.
    void FindSolids()
    {
        m_Solids.clear();
        for (Engine::Collider* collider : Engine::GameObject::FindObjectsOfType<Engine::Collider>(true))
        {
            const Engine::GameObject& object = collider->GetGameObject();
            if (object.CompareTag("Obstacle") || object.CompareTag("Pole"))
            {
                m_Solids.push_back(collider);
            }
        }
    }
    // A point within `margin` of an active solid's box.
    bool InsideASolid(const glm::vec3& point, const glm::vec3& margin) const
    {
        for (const auto& handle : m_Solids)
        {
            const Engine::Collider* collider = handle.Get();
            if (!collider || !collider->IsActiveAndEnabled())
            {
                continue;
            }
            const glm::vec3 local = collider->GetTransform().InverseTransformPoint(point) - collider->center;
            if (glm::all(glm::lessThan(glm::abs(local), collider->size * 0.5f + margin)))
            {
                return true;
            }
        }
        return false;
    }
    bool CameraInsideASolid() const
    {
        const Engine::Camera* camera = Engine::Camera::Main();
        return camera && InsideASolid(camera->GetTransform().Position(), glm::vec3(camera->nearClipPlane));
    }
    // Flying through a pillar, the jet is hidden inside it wherever the camera is.
    bool JetInsideASolid() const
    {
        const Varnel::Player* player = Varnel::Player::Instance();
        return player && InsideASolid(player->GetTransform().Position(), {1.5f, 0.5f, 2.5f});
    }
    // Every vertex of the flown ship's model in the picture, or within `slack` of a side.
    static bool JetOnScreen(float slack)
    {
        const Engine::Camera* camera = Engine::Camera::Main();
        const Varnel::Player* player = Varnel::Player::Instance();
        const Engine::MeshRenderer* model =
            player ? player->GetGameObject().GetComponentInChildren<Engine::MeshRenderer>() : nullptr;
        if (!camera || !model || !model->mesh)
        {
            return false;
        }
        const glm::mat4 toEye = camera->WorldToCameraMatrix() * model->GetTransform().LocalToWorldMatrix();
        const glm::mat4 projection = camera->ProjectionMatrix();
        for (const glm::vec3& vertex : model->mesh->vertices)
        {
            const glm::vec4 eye = toEye * glm::vec4(vertex, 1.0f);
            const glm::vec4 clip = projection * eye;
            const glm::vec3 v(glm::vec2(clip) / clip.w * 0.5f + 0.5f, -eye.z);
            if (v.z <= camera->nearClipPlane || v.x < -slack || v.x > 1.0f + slack || v.y < 0.0f ||
                v.y > 1.0f)
            {
                return false;
            }
        }
        return true;
    }

    std::vector<Engine::Handle<Engine::Collider>> m_Solids;
};

TEST_F(ChaseCameraTest, SteeringHardWithTheKeysKeepsTheJetOnScreen)
{
    ASSERT_TRUE(Engine::SceneManager::LoadScene(Varnel::LevelManager::Instance()->SceneToLoad()));
    Step(5);
    Tap(Named("Briefing Start"));
    Step(5);
    // Held keys fly the jet through whatever stands in the way; keeping out of that is the
    // other rule. The course is cleared so that only the steering counts here.
    FindSolids();
    for (const auto& solid : m_Solids)
    {
        solid->GetGameObject().SetActive(false);
    }
    int framesOff = 0;
    int frames = 0;
    for (const auto& [key, seconds] :
         {std::pair{Engine::Key::Left, 3}, {Engine::Key::Right, 5}, {Engine::Key::Left, 2}})
    {
        Engine::Input::KeyDown(key);
        for (int i = 0; i < 60 * seconds; ++i, ++frames)
        {
            Step();
            framesOff += JetOnScreen(0.0f) ? 0 : 1;
        }
        Engine::Input::KeyUp(key);
    }
    EXPECT_EQ(framesOff, 0) << "of " << frames << " frames";
}

TEST_F(ChaseCameraTest, FlyingEveryWorldTheCameraNeverEntersAnObstacle)
{
    for (const Varnel::LevelSceneType world :
         {Varnel::LevelSceneType::Aquatic, Varnel::LevelSceneType::Terrenial,
          Varnel::LevelSceneType::Volcanic, Varnel::LevelSceneType::Aerial, Varnel::LevelSceneType::Tutorial})
    {
        StartGame(); // from the main menu, as a player comes to each mission
        Varnel::AutopilotRun bot(SceneIndexOf(world), 0, Varnel::LevelType::Exploration);
        int framesInside = 0;
        int framesOff = 0;
        bool found = false;
        for (int i = 0; i < 60 * 600 && !bot.Done(); ++i)
        {
            bot.Tick(1.0f / 60.0f, true);
            Frame();
            if (std::strcmp(bot.PhaseName(), "flying") != 0)
            {
                continue;
            }
            if (!found)
            {
                FindSolids();
                found = true;
            }
            framesInside += CameraInsideASolid() ? 1 : 0;
            framesOff += JetInsideASolid() || JetOnScreen(EdgeSlack) ? 0 : 1;
        }
        ASSERT_TRUE(bot.Done());
        EXPECT_FALSE(m_Solids.empty());
        EXPECT_EQ(framesInside, 0) << Varnel::LevelSceneTypeExtension::Name(world);
        EXPECT_EQ(framesOff, 0) << Varnel::LevelSceneTypeExtension::Name(world);
    }
}

} // namespace
} // namespace VarnelTest
