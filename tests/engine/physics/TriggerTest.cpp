/*
 * Checks how trigger contacts are counted and reported between a moving object with a Rigidbody
 * and colliders that have none. The fixture builds a jet at the start of the path and an obstacle
 * at z 10, each with a ContactCounter that tallies the callbacks it receives. Tests move, switch
 * off or destroy an object, usually run a frame so that physics can compare the new positions, and
 * then read the counters. Layer rules live in the shared PhysicsWorld, so the test that changes
 * them also resets them.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "support/EngineFixture.h"

using namespace Engine;

namespace
{

// Tallies callbacks without filtering, so a contact reported again on every frame of an overlap
// would show up as a count above 1. The tag is written on enter only and therefore stays readable
// after the contact has ended.
class ContactCounter : public Component
{
public:
    int enters = 0;
    int exits = 0;
    std::string lastOtherTag;
    void OnTriggerEnter(Collider& other) override
    {
        ++enters;
        lastOtherTag = other.GetGameObject().Tag();
    }
    void OnTriggerExit(Collider&) override { ++exits; }
};

class TriggerTest : public VarnelTest::EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        jet = GameObject::Create("Jet");
        jet->SetTag("Player");
        jet->AddComponent<Rigidbody>();
        Collider::AddBox(*jet, {1.0f, 1.0f, 1.0f});
        // The fixture keeps plain pointers to the components and owns neither them nor the
        // objects. Once a test destroys the jet, jet and jetContacts must not be read again.
        jetContacts = &jet->AddComponent<ContactCounter>();

        obstacle = GameObject::Create("Obstacle");
        obstacle->SetTag("Obstacle");
        obstacle->GetTransform().SetPosition({0.0f, 0.0f, 10.0f});
        Collider::AddBox(*obstacle, {4.0f, 4.0f, 2.0f});
        obstacleContacts = &obstacle->AddComponent<ContactCounter>();
    }

    // Jumps straight to z and runs one frame there. A change of position by itself is not a step
    // of the test: the frame gives physics the chance to see each position before the next one
    // replaces it.
    void FlyTo(float z)
    {
        jet->GetTransform().SetPosition({0.0f, 0.0f, z});
        Frame();
    }

    GameObject* jet = nullptr;
    GameObject* obstacle = nullptr;
    ContactCounter* jetContacts = nullptr;
    ContactCounter* obstacleContacts = nullptr;
};

TEST_F(TriggerTest, FlyingThroughAVolumeEntersOnceAndExitsOnceOnBothSides)
{
    // Visits 41 positions, from well before the obstacle to well beyond it. 0.5 is exact in binary
    // floating point, so the loop really reaches 20.0, and several stops lie inside the volume,
    // where no further enter may be counted.
    for (float z = 0.0f; z <= 20.0f; z += 0.5f)
    {
        FlyTo(z);
    }
    EXPECT_EQ(jetContacts->enters, 1);
    EXPECT_EQ(jetContacts->exits, 1);
    EXPECT_EQ(obstacleContacts->enters, 1);
    EXPECT_EQ(obstacleContacts->exits, 1);
    EXPECT_EQ(jetContacts->lastOtherTag, "Obstacle");
    EXPECT_EQ(obstacleContacts->lastOtherTag, "Player");
}

TEST_F(TriggerTest, NearMissWithOverlappingBoundsIsNoContact)
{
    // Rotated 45 degrees the obstacle's bounding box reaches the jet, its shape does not.
    obstacle->GetTransform().SetEulerAngles({0.0f, 45.0f, 0.0f});
    obstacle->GetTransform().SetPosition({3.4f, 0.0f, 10.0f});
    FlyTo(10.0f - 1.9f);
    EXPECT_EQ(jetContacts->enters, 0);
}

// The exit has to arrive during SetActive itself, because no frame runs before the first check.
// The three frames after it would reveal a second exit for the same contact.
TEST_F(TriggerTest, DeactivatingInsideAVolumeEndsTheContactOnce)
{
    FlyTo(10.0f);
    ASSERT_EQ(obstacleContacts->enters, 1);
    jet->SetActive(false);
    EXPECT_EQ(obstacleContacts->exits, 1);
    Frames(3);
    EXPECT_EQ(obstacleContacts->exits, 1);
    EXPECT_EQ(jetContacts->exits, 0); // the switched-off side hears nothing

    // The jet still stands at z 10, so switching it on again starts a new contact and brings the
    // obstacle's count to 2.
    jet->SetActive(true);
    Frame();
    EXPECT_EQ(obstacleContacts->enters, 2);
}

// The two boxes overlap, with centres only 1 apart, but neither object was given a Rigidbody. The
// jet has one and stays away from both, so any enter counted here would come from the static pair.
TEST_F(TriggerTest, StaticVolumesDoNotMeetEachOther)
{
    GameObject* neighbour = GameObject::Create("Neighbour");
    neighbour->GetTransform().SetPosition({1.0f, 0.0f, 10.0f});
    Collider::AddBox(*neighbour, {4.0f, 4.0f, 2.0f});
    Frame();
    EXPECT_EQ(obstacleContacts->enters, 0);
}

TEST_F(TriggerTest, TheObjectHoldingTheRigidbodyHearsItsChildColliders)
{
    // The wing gets neither a Rigidbody nor a counter of its own. Its contact can only be seen
    // through the counter on the jet, its parent.
    GameObject* wing = GameObject::Create("Wing", jet);
    wing->GetTransform().SetLocalPosition({5.0f, 0.0f, 0.0f});
    Collider::AddSphere(*wing, 0.5f);
    obstacle->GetTransform().SetPosition({5.0f, 0.0f, 0.0f});
    Frame();
    // Two colliders of the jet touch nothing but the wing: exactly one contact.
    EXPECT_EQ(jetContacts->enters, 1);
    EXPECT_EQ(obstacleContacts->enters, 1);
}

TEST_F(TriggerTest, DestroyingAnObjectInsideAVolumeEndsTheContact)
{
    FlyTo(10.0f);
    GameObject::Destroy(jet);
    Frame();
    EXPECT_EQ(obstacleContacts->exits, 1);
    // Checks the stored pairs as well as the callback: a pair left behind would still refer to a
    // collider of the destroyed jet.
    EXPECT_EQ(PhysicsWorld::Instance().TouchingPairCount(), 0u);
}

TEST_F(TriggerTest, LayersThatDoNotCollideNeverTouch)
{
    // A missile leaving the jet that fired it must not end on that jet.
    constexpr int JetLayer = 8;
    constexpr int MissileLayer = 9;
    PhysicsWorld& physics = PhysicsWorld::Instance();
    physics.SetLayersCollide(JetLayer, MissileLayer, false);
    jet->SetLayer(JetLayer);
    GameObject* missile = GameObject::Create("Missile");
    missile->SetLayer(MissileLayer);
    missile->AddComponent<Rigidbody>();
    Collider::AddSphere(*missile, 0.5f);
    ContactCounter& missileContacts = missile->AddComponent<ContactCounter>();
    // The missile was never moved away from the jet, so the two overlap during both frames and
    // only the layer rule keeps the counters at 0.
    Frames(2);
    EXPECT_EQ(missileContacts.enters, 0);
    EXPECT_EQ(jetContacts->enters, 0);

    // Other layers still meet the missile: it flies on into the obstacle.
    missile->GetTransform().SetPosition({0.0f, 0.0f, 10.0f});
    Frame();
    EXPECT_EQ(missileContacts.enters, 1);
    EXPECT_TRUE(physics.LayersCollide(MissileLayer, 0));
    // The rule was set as jet and missile but is asked for as missile and jet, so the order of the
    // two layers must not matter.
    EXPECT_FALSE(physics.LayersCollide(MissileLayer, JetLayer));
    // PhysicsWorld is a single shared instance, and a rule left in place would outlast this test.
    // The checks above are EXPECTs, which do not return on failure, so the reset is still reached.
    physics.ResetLayerCollisions();
    EXPECT_TRUE(physics.LayersCollide(MissileLayer, JetLayer));
}

} // namespace
