#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace Engine
{
class Rigidbody;
}

namespace Varnel
{

class PathDetector;

// One arm of a PathDetector: while it overlaps solid volumes it walks along its axis by
// a fixed step per frame; leaving the last one reports its place to the probe.
class DetectionTool : public Engine::Component
{
public:
    glm::vec3 axis{0.0f};
    PathDetector* detector = nullptr; // found in the parents on start
    float speed = 3.0f;               // units per frame, not per second
    int colliderCount = 0;

    Engine::Rigidbody* RigidBody();

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
    // Back to the probe's centre with nothing overlapped: each activation starts afresh.
    void OnDisable() override;

private:
    Engine::Rigidbody* m_RigidBody = nullptr;
};

} // namespace Varnel
