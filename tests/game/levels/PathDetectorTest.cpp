/*
 * Checks the search for a free place to fly: an arm moves out along its axis while it touches
 * something, and once it is free it hands its position to the detector. The detector announces the
 * place and switches the probe off if the place lies within the flight limits; otherwise the probe
 * stays on and searches further.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/levels/DetectionTool.h"
#include "game/levels/PathDetector.h"
#include "game/levels/ShipMovementSettings.h"
#include "support/EngineFixture.h"

namespace
{

using Engine::GameObject;
using Varnel::DetectionTool;
using Varnel::PathDetector;

// A probe with one arm searching along +x from the origin; the flyable area is
// x -30..30, y 2..10.
class PathDetectorTest : public VarnelTest::EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        settings.SetFlight(30.0f, {-30.0f, 30.0f}, {2.0f, 10.0f});
        probe = GameObject::Create("Probe");
        // Height 5 lies within y 2..10, so a place found along x is accepted or refused by its x
        // alone.
        probe->GetTransform().SetPosition({0.0f, 5.0f, 0.0f});
        detector = &probe->AddConfigured<PathDetector>([&](PathDetector& d) { d.settings = &settings; });
        detector->OnFoundPath.Add([this](glm::vec3 at) { found.push_back(at); });
        GameObject* armObject = GameObject::Create("Arm", probe);
        armObject->AddComponent<Engine::Rigidbody>();
        Engine::Collider::AddSphere(*armObject, 0.5f);
        arm = &armObject->AddConfigured<DetectionTool>([](DetectionTool& t) { t.axis = {1.0f, 0.0f, 0.0f}; });
    }

    Varnel::ShipMovementSettings settings;
    GameObject* probe = nullptr;
    PathDetector* detector = nullptr;
    DetectionTool* arm = nullptr;
    std::vector<glm::vec3> found;
};

TEST_F(PathDetectorTest, FoundPlacesOnTheLimitsCountAndThoseJustOutsideDoNot)
{
    struct Case
    {
        glm::vec3 at;
        bool accepted;
    };
    // The limits are inclusive and hold for x and y; the second case has a z of 9 and is still
    // accepted.
    const Case cases[] = {
        {{30.0f, 10.0f, 0.0f}, true}, {{-30.0f, 2.0f, 9.0f}, true},  {{30.01f, 5.0f, 0.0f}, false},
        {{0.0f, 1.99f, 0.0f}, false}, {{0.0f, 10.01f, 0.0f}, false}, {{-30.01f, 5.0f, 0.0f}, false},
    };
    for (const Case& c : cases)
    {
        // An accepted place switches the probe off, so each case has to switch it on again before
        // it starts.
        probe->SetActive(true);
        found.clear();
        detector->FoundPath(c.at);
        EXPECT_EQ(found.size(), c.accepted ? 1u : 0u) << c.at.x << ", " << c.at.y;
        EXPECT_EQ(probe->ActiveSelf(), !c.accepted) << "an ignored place keeps the probe searching";
        EXPECT_FALSE(detector->foundPath);
    }
}

TEST_F(PathDetectorTest, AnArmWalksOutOfTheVolumeItStartsInAndReportsWhereItLeft)
{
    GameObject* wall = GameObject::Create("Wall");
    // The box reaches from y -10 to 10, so the arm at height 5 starts well inside it.
    Engine::Collider::AddBox(*wall, {9.0f, 20.0f, 20.0f}); // x -4.5..4.5
    Frame();
    ASSERT_EQ(arm->colliderCount, 1);
    // Ten frames are a bound against an endless loop. The sphere's radius of 0.5 keeps contact up
    // to x 5: a step to 3 still touches, the step to 6 is free.
    for (int i = 0; i < 10 && found.empty(); ++i)
    {
        Frame();
    }
    ASSERT_EQ(found.size(), 1u);
    EXPECT_NEAR(found[0].x, 6.0f, 0.01f) << "3 units per frame, out of contact past x 5";
    EXPECT_FALSE(probe->ActiveSelf());
    EXPECT_EQ(arm->GetTransform().LocalPosition(), glm::vec3(0.0f))
        << "back at the centre for the next search";
    // A contact left in the count would make the next search start as if the arm were still inside
    // something.
    EXPECT_EQ(arm->colliderCount, 0);
}

TEST_F(PathDetectorTest, AnArmThatStartsInFreeSpaceNeverReports)
{
    // Only leaving a volume triggers a report, so an arm that never touched one stays at the
    // centre however long it runs.
    Frames(20);
    EXPECT_TRUE(found.empty());
    EXPECT_TRUE(probe->ActiveSelf());
    EXPECT_EQ(arm->GetTransform().LocalPosition(), glm::vec3(0.0f));
}

} // namespace
