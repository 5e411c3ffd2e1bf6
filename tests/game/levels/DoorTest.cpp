/*
 * Drives a single door through its timed opening and closing. The tests call the trigger handlers
 * or CloseDoor directly, advance the clock in steps of 0.1 s, and read the opening and closing
 * flags and the panel's height. An opening or a closing runs for 2 s, and a close starts 3 s after
 * an exit, so the expected values follow from adding up the Run calls.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/levels/Door.h"
#include "support/EngineFixture.h"

namespace
{

using Engine::GameObject;
using Varnel::Door;

// A door with one panel that opens 1 up; the player's contacts are handed in directly so
// the clock alone decides what happens. Frames are 0.1 s long.
class DoorTest : public VarnelTest::EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        GameObject* root = GameObject::Create("Door");
        panel = GameObject::Create("Panel", root);
        door = &root->AddConfigured<Door>(
            [&](Door& d)
            {
                Varnel::DoorSegments segment;
                segment.frame = panel;
                d.segments.push_back(segment);
            });
        GameObject* jet = GameObject::Create("Jet");
        jet->SetTag("Player");
        player = &Engine::Collider::AddBox(*jet, glm::vec3(1.0f));
        GameObject* rock = GameObject::Create("Rock");
        rock->SetTag("Obstacle");
        other = &Engine::Collider::AddBox(*rock, glm::vec3(1.0f));
    }

    float Height() const { return panel->GetTransform().LocalPosition().y; }
    // Turns seconds into whole frames. The added 0.5 rounds to the nearest frame, so a product
    // that falls just below a whole number does not lose one: Run(1.2) gives 12 frames.
    static void Run(double seconds) { Frames(static_cast<int>(seconds * 10.0 + 0.5), 0.1); }

    GameObject* panel = nullptr;
    Door* door = nullptr;
    Engine::Collider* player = nullptr;
    Engine::Collider* other = nullptr;
};

TEST_F(DoorTest, ThePlayerOpensTheDoorForAtMostTheActionTime)
{
    door->OnTriggerEnter(*other);
    Run(0.5);
    EXPECT_FALSE(door->opening);
    EXPECT_FLOAT_EQ(Height(), 0.0f) << "only the player opens doors";

    door->OnTriggerEnter(*player);
    EXPECT_TRUE(door->opening);
    Run(1.0);
    const float halfway = Height();
    EXPECT_GT(halfway, 0.5f);
    EXPECT_LT(halfway, 1.0f);
    // 2.2 s since the contact, just past the 2 s limit.
    Run(1.2);
    EXPECT_FALSE(door->opening) << "2 s of opening at most";
    // The panel may stop slightly off 1, so the later check compares with this height, not with 1.
    const float stopped = Height();
    EXPECT_NEAR(stopped, 1.0f, 0.05f);
    Run(1.0);
    EXPECT_FLOAT_EQ(Height(), stopped);
}

// Exits are not merged and a new entry does not cancel a close already scheduled.
TEST_F(DoorTest, EveryExitClosesTheDoorThreeSecondsLater)
{
    door->OnTriggerEnter(*player);
    Run(0.5);
    door->OnTriggerExit(*player); // at 0.5: close due at 3.5
    Run(0.5);
    door->OnTriggerEnter(*player);
    Run(0.5);
    door->OnTriggerExit(*player); // at 1.5: close due at 4.5
    Run(1.9);                     // 3.4
    EXPECT_FALSE(door->closing);
    Run(0.2); // 3.6
    EXPECT_TRUE(door->closing) << "the first exit's close";
    const float early = Height();
    Run(1.0); // 4.6: the second close finds one running and leaves it alone
    EXPECT_TRUE(door->closing);
    EXPECT_LT(Height(), early);
    // Had the second close restarted the movement at 4.5, it would run until 6.5 and the flag
    // would still be set here.
    Run(1.5); // 6.1: one close of 2 s, from 3.5
    EXPECT_FALSE(door->closing);
    EXPECT_NEAR(Height(), 0.0f, 0.05f);
}

TEST_F(DoorTest, AClosingThatStartsWhileTheDoorOpensEndsAtOnceAndTheDoorStaysOpen)
{
    door->OnTriggerEnter(*player);
    Run(0.3);
    // Called at 0.3 s, well inside the opening, which has to win and run to its end.
    door->CloseDoor();
    EXPECT_FALSE(door->closing);
    EXPECT_TRUE(door->opening);
    Run(3.0);
    EXPECT_NEAR(Height(), 1.0f, 0.05f);
}

TEST_F(DoorTest, AnInactiveDoorNeitherClosesNorKeepsItsSequences)
{
    door->OnTriggerEnter(*player);
    Run(0.2);
    door->OnTriggerExit(*player);
    // The exit at 0.2 s scheduled a close for 3.2 s. Deactivation must drop both that and the
    // running opening.
    door->GetGameObject().SetActive(false);
    EXPECT_FALSE(door->opening);
    Run(4.0);
    door->CloseDoor();
    EXPECT_FALSE(door->closing);
    door->GetGameObject().SetActive(true);
    // Long enough for a close that had merely been paused to fire after reactivation.
    Run(4.0);
    EXPECT_FALSE(door->closing) << "the delayed close went with the deactivation";
}

} // namespace
