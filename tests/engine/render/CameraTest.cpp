/*
 * Checks the camera's projection from world to viewport and screen, the way back through rays and
 * world points, and the choice and order of active cameras. MakeCamera places a camera with a
 * given rotation and field of view, and each test feeds it points whose place in the view can be
 * worked out by hand. The expected pixels rest on a window of 720 by 1280, which one test changes
 * halfway to show that projection follows the current size.
 */
#include <cmath>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "support/EngineFixture.h"

using namespace Engine;

namespace
{

class CameraTest : public VarnelTest::EngineFixture
{
protected:
    // The returned reference belongs to a component on a newly created object, so a test may call
    // this several times and hold several cameras at once.
    Camera& MakeCamera(const glm::vec3& position, const glm::vec3& euler, float fieldOfView = 60.0f)
    {
        GameObject* object = GameObject::Create("Camera");
        object->GetTransform().SetPosition(position);
        object->GetTransform().SetEulerAngles(euler);
        return object->AddConfigured<Camera>([&](Camera& camera) { camera.fieldOfView = fieldOfView; });
    }
};

TEST_F(CameraTest, PointAheadProjectsToTheCentreAtItsDistance)
{
    Camera& camera = MakeCamera({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f});
    const glm::vec3 screen = camera.WorldToScreenPoint({0.0f, 0.0f, 25.0f});
    // The centre is half of 720 by 1280. The third component is the distance in world units, 25
    // here, and not a depth squeezed into 0..1.
    EXPECT_NEAR(screen.x, 360.0f, 1e-3f);
    EXPECT_NEAR(screen.y, 640.0f, 1e-3f);
    EXPECT_NEAR(screen.z, 25.0f, 1e-4f);
}

// Vertical field of view, bottom-left origin, x right and y up on screen.
TEST_F(CameraTest, EdgesOfTheFieldOfViewMapToTheViewportEdges)
{
    Camera& camera = MakeCamera({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, 90.0f);
    // At 90 degrees the half angle is 45, so at distance 10 the view reaches 10 up and 10 * 0.5625
    // = 5.625 to the side. The last case lies at half of both reaches, left and up, which gives
    // 0.5 - 0.25 = 0.25 and 0.5 + 0.25 = 0.75.
    const float aspect = 720.0f / 1280.0f;
    struct Case
    {
        glm::vec3 world;
        glm::vec2 viewport;
    };
    const Case cases[] = {
        {{0.0f, 10.0f, 10.0f}, {0.5f, 1.0f}},          // 45 degrees up: top edge
        {{0.0f, -10.0f, 10.0f}, {0.5f, 0.0f}},         // bottom edge
        {{10.0f * aspect, 0.0f, 10.0f}, {1.0f, 0.5f}}, // right edge of the narrower width
        {{-5.0f * aspect, 5.0f, 10.0f}, {0.25f, 0.75f}},
    };
    for (const Case& c : cases)
    {
        const glm::vec3 viewport = camera.WorldToViewportPoint(c.world);
        EXPECT_NEAR(viewport.x, c.viewport.x, 1e-4f) << c.world.x << "," << c.world.y;
        EXPECT_NEAR(viewport.y, c.viewport.y, 1e-4f) << c.world.x << "," << c.world.y;
    }
}

TEST_F(CameraTest, ScreenPointsFollowTheWindowSize)
{
    Camera& camera = MakeCamera({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f});
    const glm::vec3 world{1.0f, 2.0f, 20.0f};
    const glm::vec3 viewportBefore = camera.WorldToViewportPoint(world);
    const glm::vec3 before = camera.WorldToScreenPoint(world);
    // 480 / 854 is about 0.5621 against 0.5625 before. The vertical field of view is fixed, so
    // viewport y hardly moves while x shifts slightly; that is why x is compared with the new
    // viewport value and not with the old pixel.
    Screen::SetResolution(480, 854, false);
    const glm::vec3 viewportAfter = camera.WorldToViewportPoint(world);
    const glm::vec3 after = camera.WorldToScreenPoint(world);
    // Same aspect ratio (almost): the same place in the view, scaled pixels.
    EXPECT_NEAR(viewportAfter.y, viewportBefore.y, 1e-3f);
    EXPECT_NEAR(after.x, viewportAfter.x * 480.0f, 1e-3f);
    EXPECT_NEAR(after.y / before.y, 854.0f / 1280.0f, 1e-3f);
}

TEST_F(CameraTest, RayThroughAProjectedPointPassesThroughIt)
{
    Camera& camera = MakeCamera({3.0f, 5.0f, -20.0f}, {15.0f, -30.0f, 10.0f});
    const glm::vec3 points[] = {{0.0f, 0.0f, 0.0f}, {-4.0f, 6.0f, 10.0f}, {2.0f, -1.0f, -5.0f}};
    for (const glm::vec3& point : points)
    {
        const glm::vec3 screen = camera.WorldToScreenPoint(point);
        // Stops here if a point lies behind the camera, since a ray that starts at the camera and
        // runs forwards could not pass through it.
        ASSERT_GT(screen.z, 0.0f);
        const Ray ray = camera.ScreenPointToRay(screen);
        EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
        EXPECT_NEAR(glm::distance(ray.origin, camera.GetTransform().Position()), 0.0f, 1e-5f);
        // With a direction of length 1 the dot product is the distance along the ray to the spot
        // nearest the point. The gap measured next is then the sideways miss alone.
        const float along = glm::dot(point - ray.origin, ray.direction);
        EXPECT_NEAR(glm::distance(ray.GetPoint(along), point), 0.0f, 1e-3f);
        // The projected z is carried back in as the depth, without which a pixel would stand for a
        // whole ray instead of one point.
        EXPECT_NEAR(glm::distance(camera.ScreenToWorldPoint(screen), point), 0.0f, 1e-3f);
    }
}

TEST_F(CameraTest, PointBehindTheCameraHasNegativeDepth)
{
    Camera& camera = MakeCamera({0.0f, 0.0f, 0.0f}, {0.0f, 90.0f, 0.0f}); // looking along +x
    EXPECT_GT(camera.WorldToViewportPoint({10.0f, 0.0f, 0.0f}).z, 0.0f);
    EXPECT_LT(camera.WorldToViewportPoint({-10.0f, 0.0f, 0.0f}).z, 0.0f);
    // Right of the view is -z when facing +x.
    EXPECT_GT(camera.WorldToViewportPoint({10.0f, 0.0f, -1.0f}).x, 0.5f);
}

// The camera with the larger depth is created first, so the expected list can only come from
// sorting by depth, lowest first, and not from the order of creation.
TEST_F(CameraTest, MainIsTheActiveTaggedCameraAndAllAreSortedByDepth)
{
    Camera& overlay = MakeCamera({}, {});
    overlay.depth = 5.0f;
    Camera& main = MakeCamera({}, {});
    main.GetGameObject().SetTag("MainCamera");
    main.depth = -1.0f;
    EXPECT_EQ(Camera::Main(), &main);
    EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{&main, &overlay}));

    main.GetGameObject().SetActive(false);
    // The overlay is still active here but has no MainCamera tag, so it does not step in as a
    // replacement.
    EXPECT_EQ(Camera::Main(), nullptr);
    EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{&overlay}));
    overlay.SetEnabled(false);
    EXPECT_TRUE(Camera::AllCameras().empty());
}

} // namespace
