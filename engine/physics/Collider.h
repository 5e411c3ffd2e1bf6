#pragma once

#include <cstdint>
#include <limits>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace Engine
{

class Rigidbody;

enum class ColliderShape
{
    Box,
    Sphere,
    Capsule // along the local y axis
};

// A trigger volume. While its object is active it takes part in trigger detection;
// contacts begin and end with OnTriggerEnter / OnTriggerExit on the components of
// both objects (and of the object holding the Rigidbody, when that is a parent).
class Collider : public Component
{
public:
    Collider() = default;
    Collider(const Collider& other);

    ColliderShape shape = ColliderShape::Box;
    glm::vec3 center{0.0f};      // local offset
    glm::vec3 size{1.0f};        // box: full extents, local units
    float radius = 0.5f;         // sphere and capsule
    float height = 2.0f;         // capsule: end to end, including the caps
    bool isTrigger = true;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The Rigidbody on this object or a parent, found when the collider was enabled.
    Rigidbody* AttachedRigidbody() const { return m_Rigidbody; }
    // Set by the physics world while registered; NoSlot otherwise.
    static constexpr std::uint32_t NoSlot = std::numeric_limits<std::uint32_t>::max();
    std::uint32_t Slot() const { return m_Slot; }

    static Collider& AddBox(GameObject& object, const glm::vec3& size, const glm::vec3& center = glm::vec3(0.0f));
    static Collider& AddSphere(GameObject& object, float radius, const glm::vec3& center = glm::vec3(0.0f));
    static Collider& AddCapsule(GameObject& object, float radius, float height,
                                const glm::vec3& center = glm::vec3(0.0f));

private:
    friend class PhysicsWorld;
    Rigidbody* m_Rigidbody = nullptr;
    std::uint32_t m_Slot = NoSlot;
};

} // namespace Engine
