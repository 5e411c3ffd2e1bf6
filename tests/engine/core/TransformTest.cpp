/*
 * Poses objects through Transform and compares the outcome with values worked out by hand,
 * covering Euler angles, parent and child poses, point conversion and lookup by name. Vectors are
 * compared with a tolerance, because the rotations go through float trigonometry.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"

using namespace Engine;

namespace
{

// True when each component differs by less than epsilon.
bool Near(const glm::vec3& a, const glm::vec3& b, float epsilon = 1e-3f)
{
    return glm::all(glm::epsilonEqual(a, b, epsilon));
}

class TransformTest : public VarnelTest::EngineFixture
{
};

TEST_F(TransformTest, EulerAnglesRoundTripInYawPitchRollOrder)
{
    const glm::vec3 cases[] = {{0, 0, 0}, {10, 20, 30}, {350, 90.5f, 5}, {45, 180, 270}, {89, 10, 0}};
    for (const glm::vec3& angles : cases)
    {
        const glm::vec3 back = Transform::ToEuler(Transform::FromEuler(angles));
        const glm::quat a = Transform::FromEuler(angles);
        const glm::quat b = Transform::FromEuler(back);
        // Different angles can name the same rotation (350 and -10 degrees), and so can a
        // quaternion and its negative. The quaternions are therefore compared, and the absolute
        // dot product is 1 when they match.
        EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, 1e-4f) << angles.x << "," << angles.y << "," << angles.z;
    }
}

TEST_F(TransformTest, YawTurnsForwardTowardsRight)
{
    GameObject* object = GameObject::Create("jet");
    object->GetTransform().SetEulerAngles({0.0f, 90.0f, 0.0f});
    EXPECT_TRUE(Near(object->GetTransform().Forward(), {1.0f, 0.0f, 0.0f}));
    object->GetTransform().SetEulerAngles({-90.0f, 0.0f, 0.0f});
    EXPECT_TRUE(Near(object->GetTransform().Forward(), {0.0f, 1.0f, 0.0f})); // negative pitch climbs
}

TEST_F(TransformTest, ChildrenFollowTheirParentAndReparentingKeepsTheWorldPose)
{
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent);
    child->GetTransform().SetLocalPosition({0.0f, 0.0f, 2.0f});
    parent->GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
    parent->GetTransform().SetEulerAngles({0.0f, 90.0f, 0.0f});
    parent->GetTransform().SetLocalScale(glm::vec3(2.0f));
    // The local offset of 2 along z is scaled to 4, the yaw of 90 degrees turns it onto x, and the
    // parent's 10 is added: 14.
    EXPECT_TRUE(Near(child->GetTransform().Position(), {14.0f, 0.0f, 0.0f}));

    child->GetTransform().SetParent(nullptr, true);
    EXPECT_TRUE(Near(child->GetTransform().Position(), {14.0f, 0.0f, 0.0f}));
    // With the parent gone, its scale of 2 has to move into the child's local scale to keep the
    // world pose.
    EXPECT_TRUE(Near(child->GetTransform().LocalScale(), glm::vec3(2.0f)));
    EXPECT_EQ(parent->GetTransform().ChildCount(), 0u);
}

TEST_F(TransformTest, InverseTransformPointUndoesTransformPoint)
{
    GameObject* object = GameObject::Create("object");
    object->GetTransform().SetPosition({1.0f, 2.0f, 3.0f});
    object->GetTransform().SetEulerAngles({10.0f, 20.0f, 30.0f});
    // An uneven scale together with a rotation makes the order matter: the inverse has to undo the
    // steps in reverse.
    object->GetTransform().SetLocalScale({1.0f, 2.0f, 3.0f});
    const glm::vec3 point{4.0f, -5.0f, 6.0f};
    EXPECT_TRUE(Near(object->GetTransform().InverseTransformPoint(object->GetTransform().TransformPoint(point)), point));
}

TEST_F(TransformTest, AParentCannotBecomeItsOwnDescendant)
{
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent);
    // The request is refused and leaves the hierarchy as it was: parent stays a root and still
    // finds its child.
    parent->GetTransform().SetParent(&child->GetTransform());
    EXPECT_EQ(parent->Parent(), nullptr);
    EXPECT_EQ(child->GetTransform().Find("nothing"), nullptr);
    EXPECT_EQ(parent->GetTransform().Find("child"), &child->GetTransform());
}

} // namespace
