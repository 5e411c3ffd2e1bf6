#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace Engine
{
class Rigidbody;
}

namespace Varnel
{

// An obstacle that travels along `axis` until it touches a volume tagged
// "Interactible Disabler", which switches it off. Its piece puts it back at its authored
// place each time the piece comes out of the pool.
class OneDirectionObstacle : public Engine::Component
{
public:
    glm::vec3 axis{0.0f, 0.0f, 1.0f};
    float speed = 10.0f; // units per second along axis

    static constexpr const char* DisablerTag = "Interactible Disabler";

    // None when the object has no rigid body: it does not move then.
    Engine::Rigidbody* RigidBody();
    void Awake() override;
    void Start() override { RigidBody(); }
    void Update() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    // Has no effect.
    void Move(bool /*allow*/) {}
    // Back to where it was authored, switched on.
    void ResetToStart();

private:
    void RememberStart();

    Engine::Rigidbody* m_RigidBody = nullptr;
    glm::vec3 m_StartLocalPosition{0.0f};
    bool m_HasStart = false;
};

} // namespace Varnel
