/*
 * Ties a collider's life to the physics world: enabling registers it, disabling mutes it and
 * destroying gives up its slot. The static helpers attach a collider and fill in its shape between
 * BeginBuild and EndBuild.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace Engine
{

// The slot and the Rigidbody are not copied: a copy sharing the slot would act on the original's
// entry when enabled or disabled.
Collider::Collider(const Collider& other)
    : Component(other), shape(other.shape), center(other.center), size(other.size), radius(other.radius),
      height(other.height), isTrigger(other.isTrigger)
{
}

void Collider::OnEnable() { PhysicsWorld::Instance().Add(*this); }

void Collider::OnDisable() { PhysicsWorld::Instance().Remove(*this); }

void Collider::OnDestroy() { PhysicsWorld::Instance().Release(*this); }

Collider& Collider::AddBox(GameObject& object, const glm::vec3& size, const glm::vec3& center)
{
    World::Instance().BeginBuild();
    Collider& collider = object.AddComponent<Collider>();
    collider.shape = ColliderShape::Box;
    // PhysicsWorld::Add builds the Bullet shape from shape and size when it gives the collider a
    // slot; a later change to them does not reach it.
    collider.size = size;
    collider.center = center;
    World::Instance().EndBuild();
    return collider;
}

Collider& Collider::AddSphere(GameObject& object, float radius, const glm::vec3& center)
{
    World::Instance().BeginBuild();
    Collider& collider = object.AddComponent<Collider>();
    collider.shape = ColliderShape::Sphere;
    collider.radius = radius;
    collider.center = center;
    World::Instance().EndBuild();
    return collider;
}

Collider& Collider::AddCapsule(GameObject& object, float radius, float height, const glm::vec3& center)
{
    World::Instance().BeginBuild();
    Collider& collider = object.AddComponent<Collider>();
    collider.shape = ColliderShape::Capsule;
    collider.radius = radius;
    collider.height = height;
    collider.center = center;
    World::Instance().EndBuild();
    return collider;
}

} // namespace Engine
