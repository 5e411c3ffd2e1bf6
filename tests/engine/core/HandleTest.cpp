/*
 * Checks that a handle names its target while the target exists and turns empty as soon as it is
 * destroyed. Slots are reused, so a handle must also tell a new object in an old slot from the one
 * it was made for. The last test uses Beacon to show that instantiating a template redirects a
 * handle between two template parts to the matching parts of the copy, by way of RemapReferences.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "support/EngineFixture.h"

using namespace Engine;

namespace
{

class Beacon : public Component
{
public:
    Handle<Beacon> partner; // a run-time reference, possibly into the same template
    // Passes the map on to the handle. A component that left this out would keep a copied handle
    // aimed at the template's part.
    void RemapReferences(const ReferenceMap& map) override { partner.Remap(map); }
};

class HandleTest : public VarnelTest::EngineFixture
{
};

TEST_F(HandleTest, NamesItsTargetUntilTheTargetIsDestroyed)
{
    GameObject* jet = GameObject::Create("Jet");
    Beacon& beacon = jet->AddComponent<Beacon>();
    Handle<Beacon> target = &beacon;
    Handle<GameObject> object = jet;
    Handle<Transform> node = &jet->GetTransform();

    EXPECT_EQ(target.Get(), &beacon);
    EXPECT_EQ(object.Get(), jet);
    EXPECT_EQ(node.Get(), &jet->GetTransform());

    GameObject::Destroy(jet);
    // Gone at once, not only once the memory is released at the end of the frame.
    EXPECT_FALSE(target);
    EXPECT_FALSE(object);
    EXPECT_FALSE(node);
    Frame();
    EXPECT_EQ(target.Get(), nullptr);
}

TEST_F(HandleTest, AStaleHandleDoesNotNameTheObjectThatReusedItsSlot)
{
    GameObject* first = GameObject::Create("First");
    const std::uint32_t slot = first->Slot();
    Handle<GameObject> stale = first;
    GameObject::Destroy(first);
    // The frame must end before the slot is free; only then can the next Create receive it.
    Frame();
    GameObject* second = GameObject::Create("Second");
    ASSERT_EQ(second->Slot(), slot); // the freed slot is the next one handed out
    EXPECT_EQ(stale.Get(), nullptr);
    EXPECT_EQ(Handle<GameObject>(second).Get(), second);
}

TEST_F(HandleTest, DeactivatedObjectsStayNamed)
{
    // Pooled objects are switched off, not destroyed: their users decide what inactive means.
    GameObject* missile = GameObject::Create("Missile");
    Handle<GameObject> handle = missile;
    missile->SetActive(false);
    EXPECT_EQ(handle.Get(), missile);
}

TEST_F(HandleTest, EmptyAndGoneHandlesCompareEqual)
{
    GameObject* jet = GameObject::Create("Jet");
    Handle<GameObject> a = jet;
    Handle<GameObject> b;
    EXPECT_FALSE(a == b);
    GameObject::Destroy(jet);
    // No frame has run since Destroy, so equality follows from the target being gone, not from its
    // memory being released. The same comparison was false while jet lived.
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(a == nullptr);
}

TEST_F(HandleTest, InstantiatePointsHandlesIntoTheCopy)
{
    GameObject* wing = GameObject::CreateTemplate("Wing");
    GameObject* tip = GameObject::Create("Tip", wing);
    Beacon& tipBeacon = tip->AddComponent<Beacon>();
    Beacon& root = wing->AddComponent<Beacon>();
    root.partner = &tipBeacon;

    GameObject* copy = GameObject::Instantiate(*wing);
    Beacon* copied = copy->GetComponent<Beacon>();
    ASSERT_NE(copied, nullptr);
    ASSERT_NE(copied->partner.Get(), nullptr);
    EXPECT_NE(copied->partner.Get(), &tipBeacon);
    // The tip is the wing's only child, so child 0 of the copy is the copied tip. The check above
    // only rules out the template's own beacon; this one names the right object.
    EXPECT_EQ(&copied->partner->GetGameObject().GetTransform(), &copy->GetTransform().GetChild(0));
}

} // namespace
