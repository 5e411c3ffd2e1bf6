/*
 * Checks how an AI jet holds its place ahead of the player, hops and dodges, and how a support
 * jet, an obstacle sensor and a spinner behave. The jet tests build a jet, often let it settle,
 * then call its methods or run frames and read its fields. The clock runs at 60 frames a second,
 * so frame counts stand for time: 30 frames are half a second. Where a test needs a quiet jet it
 * pushes nextMoveTime far out, or the jet could start a hop of its own.
 */
#include <set>

#include <gtest/gtest.h>

#include "CombatFixture.h"
#include "game/combat/AIJetMove.h"
#include "game/combat/AlienSpinner.h"
#include "game/combat/EnemyObstacleDetector.h"
#include "game/combat/SupportJet.h"
#include "game/levels/DetectionTool.h"
#include "game/levels/PathDetector.h"

namespace
{

using Engine::GameObject;
using Varnel::Combat::AIJetMove;

class AIJetMoveTest : public VarnelTest::CombatFixture
{
protected:
    // Move can be AIJetMove or a type that also has settings and pivot, such as SupportJet. The
    // pivot is a child of the jet, so it can be tilted without turning the jet itself.
    template <typename Move = AIJetMove> Move& MakeJet(const glm::vec3& at)
    {
        GameObject* jet = GameObject::Create("Jet");
        jet->GetTransform().SetPosition(at);
        jet->AddComponent<Engine::Rigidbody>();
        GameObject* pivot = GameObject::Create("Pivot", jet);
        return jet->AddConfigured<Move>(
            [&](Move& move)
            {
                move.settings = &settings;
                move.pivot = &pivot->GetTransform();
            });
    }

    static glm::vec2 XY(const AIJetMove& jet) { return glm::vec2(jet.GetTransform().Position()); }
    // A place `dz` ahead of (or behind) the jet. The player stands still here, so the jets
    // settle 30 units farther ahead than they would keep from a flying player.
    static glm::vec3 Ahead(const AIJetMove& jet, float x, float y, float dz)
    {
        // The jet keeps flying, so dz counts from its z at the moment of the call; a place built
        // earlier could already be behind it.
        return glm::vec3(x, y, jet.GetTransform().Position().z + dz);
    }

    // Lets any hop begun at enabling run out.
    void Settle(AIJetMove& jet)
    {
        // The bound of 600 frames, 10 seconds, turns a hop that does not end into a failure
        // instead of a hang. ASSERT_TRUE returns from the function it stands in, so this helper
        // has to return void.
        for (int i = 0; i < 600 && !jet.settled; ++i)
        {
            Frame();
        }
        ASSERT_TRUE(jet.settled);
    }
};

// The expected speed is 30 + gain x (distance - gap), the gap being the jet's z less the player's.
// With a gap of 10, a distance of 20 and a gain of 1.4 that is 30 + 1.4 x 10 = 44.
TEST_F(AIJetMoveTest, AJetClosesTheGapToItsDistanceAheadOfThePlayerWhileMatchingItsSpeed)
{
    struct Case
    {
        float jetZ;
        float distance;
        float gain;
        float speed;
    };
    // Player at z 0, base speed 30.
    const Case cases[] = {
        {25.0f, 20.0f, 1.0f, 25.0f},    // 5 too far ahead: slower by 5
        {20.0f, 20.0f, 1.0f, 30.0f},    // in place: the player's speed
        {-200.0f, 25.0f, 1.0f, 255.0f}, // spawned behind: overtakes
        {10.0f, 20.0f, 1.4f, 44.0f},
    };
    for (const Case& c : cases)
    {
        AIJetMove& jet = MakeJet({0.0f, 6.0f, c.jetZ});
        // Enabling has already drawn a random distance, so the case's own value must be written
        // after MakeJet and before UpdateSpeed.
        jet.maxDistanceFromPlayer = c.distance;
        jet.offsetSpeedCompensationMultiplier = c.gain;
        jet.UpdateSpeed();
        EXPECT_FLOAT_EQ(jet.speed, c.speed) << c.jetZ;
    }
}

TEST_F(AIJetMoveTest, EnablingDrawsTheDistanceToKeepFromTheAuthoredRange)
{
    for (int i = 0; i < 20; ++i)
    {
        AIJetMove& jet = MakeJet({0.0f, 6.0f, 20.0f});
        EXPECT_GE(jet.maxDistanceFromPlayer, 20.0f);
        EXPECT_LE(jet.maxDistanceFromPlayer, 30.0f);
        EXPECT_GE(jet.nextMoveTime, 0.0f);
        EXPECT_LE(jet.nextMoveTime, 4.0f);
    }
}

// The rectangle is 60 wide and 8 high, so a step is 10 sideways and 1.33 upwards. The jet's own
// height of 9 has no part in the result.
TEST_F(AIJetMoveTest, AHopIsASixthOfTheRectangleClampedToItAndMeasuredUpFromItsBottom)
{
    AIJetMove& jet = MakeJet({25.0f, 9.0f, 20.0f});
    std::set<float> xs;
    std::set<float> ys;
    for (int i = 0; i < 40; ++i)
    {
        // Each round must start from the same state, with no hop running and x back at 25;
        // otherwise the sideways targets would depend on earlier rounds.
        jet.StopAllSequences();
        jet.settled = true;
        jet.GetTransform().SetPosition({25.0f, 9.0f, 20.0f});
        jet.SwitchPosition(0);
        xs.insert(jet.targetXYPos.x);
        ys.insert(jet.targetXYPos.y);
    }
    // Right: 25 + 10 = 35, held at 30. Up from the bottom: 2 + 1.33; down: held at 2.
    EXPECT_EQ(xs, (std::set<float>{15.0f, 30.0f}));
    ASSERT_EQ(ys.size(), 2u);
    EXPECT_FLOAT_EQ(*ys.begin(), 2.0f);
    EXPECT_NEAR(*ys.rbegin(), 2.0f + 8.0f / 6.0f, 1e-5f);
}

TEST_F(AIJetMoveTest, AHopGlidesToItsDestinationAndSettlesThere)
{
    AIJetMove& jet = MakeJet({0.0f, 6.0f, 20.0f});
    Settle(jet);
    jet.nextMoveTime = 1e6f; // no hop of its own in between
    jet.MoveToPosition(Ahead(jet, 12.0f, 8.0f, 20.0f));
    EXPECT_FALSE(jet.settled);
    Settle(jet);
    EXPECT_NEAR(XY(jet).x, 12.0f, 0.1f);
    EXPECT_NEAR(XY(jet).y, 8.0f, 0.1f);
    EXPECT_EQ(jet.xyoffset, glm::vec2(0.0f));
}

TEST_F(AIJetMoveTest, ADodgeBehindTheJetIsIgnoredAndOneOutsideTheRectangleIsHeldInside)
{
    AIJetMove& jet = MakeJet({0.0f, 6.0f, 20.0f});
    Settle(jet);
    const glm::vec2 before = jet.targetXYPos;
    jet.MoveToPosition(Ahead(jet, 12.0f, 8.0f, -1.0f));
    EXPECT_TRUE(jet.settled);
    EXPECT_EQ(jet.targetXYPos, before);

    // A dz of 0 still counts as ahead, so this place is accepted; 50 is cut to the right edge at
    // 30 and -3 is raised to the bottom at 2.
    jet.MoveToPosition(Ahead(jet, 50.0f, -3.0f, 0.0f));
    EXPECT_EQ(jet.targetXYPos, glm::vec2(30.0f, 2.0f));
    // A new place during a dodge redirects it.
    jet.MoveToPosition(Ahead(jet, -10.0f, 9.0f, 5.0f));
    Settle(jet);
    EXPECT_NEAR(XY(jet).x, -10.0f, 0.1f);
    EXPECT_NEAR(XY(jet).y, 9.0f, 0.1f);
}

TEST_F(AIJetMoveTest, APausedGameFreezesAHop)
{
    AIJetMove& jet = MakeJet({0.0f, 6.0f, 20.0f});
    Settle(jet);
    jet.nextMoveTime = 1e6f;
    jet.MoveToPosition(Ahead(jet, 20.0f, 6.0f, 20.0f));
    Frames(5);
    Varnel::GameManager::SetGamePaused(true);
    Frame();
    const glm::vec3 paused = jet.GetTransform().Position();
    Frames(30);
    EXPECT_EQ(jet.GetTransform().Position(), paused);
    EXPECT_FALSE(jet.settled);
    // The pause has to end before Settle, which would otherwise use up its 600 frames and fail.
    Varnel::GameManager::SetGamePaused(false);
    Settle(jet);
    EXPECT_NEAR(XY(jet).x, 20.0f, 0.1f);
}

TEST_F(AIJetMoveTest, WithoutAPlayerAJetKeepsItsSpeedAndDoesNotHop)
{
    Varnel::LocalPlayer::Register(nullptr);
    AIJetMove& jet = MakeJet({0.0f, 6.0f, 20.0f});
    jet.speed = 12.0f;
    // A hop is due from time 0, so a jet that stays settled shows that the missing player holds it
    // back.
    jet.nextMoveTime = 0.0f;
    Frames(30);
    EXPECT_FLOAT_EQ(jet.speed, 12.0f);
    EXPECT_TRUE(jet.settled);
    EXPECT_NEAR(jet.GetTransform().Position().z, 20.0f + 12.0f * 0.5f, 0.05f);
}

TEST_F(AIJetMoveTest, TheModelSwaysLikeThePlayersJet)
{
    AIJetMove& jet = MakeJet({0.0f, 6.0f, 20.0f});
    Settle(jet);
    jet.nextMoveTime = 1e6f;
    Frames(240);
    EXPECT_LE(std::abs(jet.zRotation), 6.0f) << "about +-5.7 degrees";
    // EulerAngles gives the angle in 0 to 360, while zRotation is signed: a sway of -5 is read
    // back as 355.
    EXPECT_NEAR(jet.pivot->EulerAngles().z, jet.zRotation < 0.0f ? jet.zRotation + 360.0f : jet.zRotation,
                1e-2f);
}

TEST_F(AIJetMoveTest, ASupportJetStopsInItsLastSecondAndThenSwitchesOff)
{
    auto& jet = MakeJet<Varnel::Combat::SupportJet>({0.0f, 6.0f, 20.0f});
    jet.lifeTime = 3.0f;
    // The jet was enabled inside MakeJet with its earlier lifeTime; switching it off and on starts
    // its life again with 3 seconds.
    jet.GetGameObject().SetActive(false);
    jet.GetGameObject().SetActive(true);
    Frames(60);
    EXPECT_GT(jet.speed, 0.0f);
    Frames(66); // 2.1 s
    EXPECT_EQ(jet.speed, 0.0f);
    const float z = jet.GetTransform().Position().z;
    Frames(30);
    EXPECT_FLOAT_EQ(jet.GetTransform().Position().z, z) << "left behind";
    Frames(35);
    EXPECT_FALSE(jet.GetGameObject().ActiveSelf());
}

// The jet's sensor sits 6 units ahead of it; its probe has one arm searching along +x.
class ObstacleDetectorTest : public AIJetMoveTest
{
protected:
    void SetUp() override
    {
        AIJetMoveTest::SetUp();
        move = &MakeJet({0.0f, 6.0f, 20.0f});
        GameObject* jet = &move->GetGameObject();
        GameObject* probe = GameObject::Create("Probe", jet);
        detector = &probe->AddConfigured<Varnel::PathDetector>([&](Varnel::PathDetector& d)
                                                               { d.settings = &settings; });
        GameObject* arm = GameObject::Create("Arm", probe);
        arm->AddComponent<Engine::Rigidbody>();
        Engine::Collider::AddSphere(*arm, 0.5f);
        arm->AddConfigured<Varnel::DetectionTool>(
            [](Varnel::DetectionTool& t) {
                t.axis = {1.0f, 0.0f, 0.0f};
            });
        GameObject* sensor = GameObject::Create("Sensor", jet);
        sensor->GetTransform().SetLocalPosition({0.0f, 0.0f, 6.0f});
        Engine::Collider::AddBox(*sensor, {2.0f, 2.0f, 4.0f});
        obstacle = &sensor->AddConfigured<Varnel::Combat::EnemyObstacleDetector>(
            [&](Varnel::Combat::EnemyObstacleDetector& d)
            {
                d.aiMover = move;
                d.detector = detector;
            });
        // With the jet settled and its own hops put off, a later unsettled state comes from a
        // dodge.
        Settle(*move);
        move->nextMoveTime = 1e6f;
    }

    AIJetMove* move = nullptr;
    Varnel::PathDetector* detector = nullptr;
    Varnel::Combat::EnemyObstacleDetector* obstacle = nullptr;
};

TEST_F(ObstacleDetectorTest, TheProbeWaitsInTheWorldUntilTheSensorTouchesSomething)
{
    // The probe was created as a child of the jet, so a null parent means it was detached during
    // setup and is not carried along by the jet.
    EXPECT_EQ(detector->GetGameObject().Parent(), nullptr);
    EXPECT_FALSE(detector->GetGameObject().ActiveSelf());
}

TEST_F(ObstacleDetectorTest, ADodgePlaceBehindTheJetIsIgnoredAndSwitchesTheProbeOff)
{
    detector->GetGameObject().SetActive(true);
    obstacle->HandleOnFoundPath({10.0f, 6.0f, move->GetTransform().Position().z - 1.0f});
    EXPECT_TRUE(move->settled);
    EXPECT_FALSE(detector->GetGameObject().ActiveSelf());

    obstacle->HandleOnFoundPath({10.0f, 6.0f, move->GetTransform().Position().z + 1.0f});
    EXPECT_FALSE(move->settled);
    EXPECT_EQ(move->targetXYPos, glm::vec2(10.0f, 6.0f));
}

TEST_F(ObstacleDetectorTest, AnObstacleInFrontSendsTheProbeOutAndTheJetDodgesToTheFreePlaceItFinds)
{
    // A wall 9 units wide around the sensor.
    const glm::vec3 sensor = obstacle->GetTransform().Position();
    // The wall is put where the sensor already is, so they overlap at once. Its half width is 4.5,
    // hence a free place must lie beyond sensor.x + 4.5.
    GameObject* wall = GameObject::Create("Wall");
    wall->GetTransform().SetPosition(sensor);
    Engine::Collider::AddBox(*wall, {9.0f, 20.0f, 8.0f});
    for (int i = 0; i < 120 && move->settled; ++i)
    {
        Frame();
    }
    ASSERT_FALSE(move->settled) << "the jet is dodging";
    EXPECT_GT(move->targetXYPos.x, sensor.x + 4.5f) << "to the free side the arm found";
    EXPECT_FALSE(detector->GetGameObject().ActiveSelf()) << "the probe is done";
}

TEST_F(AIJetMoveTest, ASpinnerTurnsAboutTheWorldsUpAxisOnly)
{
    GameObject* disc = GameObject::Create("Disc");
    auto& spinner = disc->AddConfigured<Varnel::Combat::AlienSpinner>([](Varnel::Combat::AlienSpinner& s)
                                                                      { s.revolutionSpeed = 30.0f; });
    const float start = disc->GetTransform().EulerAngles().y;
    Frames(60);
    const glm::vec3 euler = disc->GetTransform().EulerAngles();
    EXPECT_NEAR(euler.x, 0.0f, 1e-3f);
    EXPECT_NEAR(euler.z, 0.0f, 1e-3f);
    // The angle wraps at 360: from 350 to 20 the difference is -330, and adding 360 gives the true
    // 30. The turn is far below a full circle, so one correction is enough.
    float turned = euler.y - start;
    turned = turned < 0.0f ? turned + 360.0f : turned;
    EXPECT_NEAR(turned, spinner.revolutionSpeed * 1.0f, 0.1f);
}

} // namespace
