/*
 * Builds a small template in SetUp and checks what Instantiate makes of it. The template root
 * carries an Airframe that points at a child's component, at a child object and at an object
 * outside the template, so the tests can tell which pointers are redirected and which are kept.
 * The others cover waking, independence of the copy's fields, and placement by position or by
 * parent.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/ReferenceMap.h"
#include "support/EngineFixture.h"

using namespace Engine;

namespace
{

class Wing : public Component
{
public:
    float span = 1.0f;
    int awakeCount = 0;
    // Counts calls rather than setting a flag, so a second Awake on the same copy would show as 2.
    void Awake() override { ++awakeCount; }
};

class Airframe : public Component
{
public:
    Wing* leftWing = nullptr;     // inside the template: must point into the copy
    GameObject* nose = nullptr;   // inside the template
    GameObject* target = nullptr; // outside the template: must stay as it is
    std::string model;

    // Hands over every pointer, inside the template or not, because the map sorts them out:
    // leftWing and nose come back as the copy's own parts, while target is left as it was.
    void RemapReferences(const ReferenceMap& map) override
    {
        map.Remap(leftWing);
        map.Remap(nose);
        map.Remap(target);
    }
};

class InstantiateTest : public VarnelTest::EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        jet = GameObject::CreateTemplate("Jet");
        jet->SetTag("Player");
        // Passing jet as parent is what makes the wing part of the template, and so part of every
        // copy.
        GameObject* wing = GameObject::Create("Left Wing", jet);
        wing->GetTransform().SetLocalPosition({-2.0f, 0.0f, 0.0f});
        Wing& wingPart = wing->AddComponent<Wing>();
        wingPart.span = 4.5f;
        GameObject* nose = GameObject::Create("Nose", jet);
        // Created without a parent, so it lies outside the template and Instantiate does not copy
        // it.
        outside = GameObject::Create("Tower");
        Airframe& frame = jet->AddComponent<Airframe>();
        frame.leftWing = &wingPart;
        frame.nose = nose;
        frame.target = outside;
        frame.model = "Falcon";
    }

    GameObject* jet = nullptr;
    GameObject* outside = nullptr;
};

TEST_F(InstantiateTest, CopiesFieldsAndPointsInternalReferencesIntoTheCopy)
{
    // glm::quat takes w first, so (1, 0, 0, 0) is no rotation and the children's offsets are not
    // turned.
    GameObject* copy = GameObject::Instantiate(*jet, glm::vec3(0.0f, 10.0f, 100.0f), glm::quat(1, 0, 0, 0));

    Airframe* frame = copy->GetComponent<Airframe>();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->model, "Falcon");
    EXPECT_EQ(copy->Tag(), "Player");
    ASSERT_NE(frame->leftWing, nullptr);
    EXPECT_EQ(&frame->leftWing->GetGameObject(), &copy->GetTransform().Find("Left Wing")->Owner());
    EXPECT_FLOAT_EQ(frame->leftWing->span, 4.5f);
    EXPECT_EQ(frame->nose, &copy->GetTransform().Find("Nose")->Owner());
    EXPECT_EQ(frame->target, outside);
    // The root's position plus the wing's local offset: (0, 10, 100) + (-2, 0, 0) = (-2, 10, 100).
    EXPECT_EQ(frame->leftWing->GetTransform().Position(), glm::vec3(-2.0f, 10.0f, 100.0f));
}

TEST_F(InstantiateTest, TheCopyAwakesAndTheTemplateNever)
{
    GameObject* copy = GameObject::Instantiate(*jet);
    Wing* copiedWing = copy->GetComponentInChildren<Wing>();
    Wing* templateWing = jet->GetComponentInChildren<Wing>();
    ASSERT_NE(copiedWing, nullptr);
    ASSERT_NE(templateWing, nullptr);
    EXPECT_NE(copiedWing, templateWing);
    EXPECT_EQ(copiedWing->awakeCount, 1);
    // The count stays 0 although SetUp added the Wing outside a scene build, where a component on
    // an ordinary object awakes at once.
    EXPECT_EQ(templateWing->awakeCount, 0);
    EXPECT_TRUE(copy->ActiveInHierarchy());
    EXPECT_FALSE(copy->IsTemplate());
}

TEST_F(InstantiateTest, ChangingTheCopyLeavesTheTemplateAlone)
{
    GameObject* copy = GameObject::Instantiate(*jet);
    copy->GetComponentInChildren<Wing>()->span = 9.0f;
    copy->GetComponent<Airframe>()->model = "Hawk";
    EXPECT_FLOAT_EQ(jet->GetComponentInChildren<Wing>()->span, 4.5f);
    EXPECT_EQ(jet->GetComponent<Airframe>()->model, "Falcon");
}

TEST_F(InstantiateTest, UnderAParentTheCopyFollowsIt)
{
    GameObject* holder = GameObject::Create("Holder");
    holder->GetTransform().SetPosition({5.0f, 0.0f, 0.0f});
    GameObject* copy = GameObject::Instantiate(*jet, holder);
    EXPECT_EQ(copy->Parent(), holder);
    // No position is passed and the template root was never moved, so the copy sits exactly at its
    // holder, x = 5.
    EXPECT_EQ(copy->GetTransform().Position(), glm::vec3(5.0f, 0.0f, 0.0f));
}

} // namespace
