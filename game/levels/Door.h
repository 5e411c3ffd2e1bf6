#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/ReferenceMap.h"

namespace Varnel
{

// One sliding panel of a door; positions are the panel's local positions.
struct DoorSegments
{
    Engine::GameObject* frame = nullptr;
    glm::vec3 openLocalPosition{0.0f, 1.0f, 0.0f};
    glm::vec3 closedLocalPosition{0.0f};
    float smoothTime = 0.6f; // seconds
    glm::vec3 smoothVelocity{0.0f};
};

// Panels slide open when the player enters the trigger and close 3 seconds after each
// exit. An opening and a closing never run together: the one running ends the other at
// its next step, and each runs for at most actionTime seconds.
class Door : public Engine::Component
{
public:
    std::vector<DoorSegments> segments;
    float actionTime = 2.0f; // seconds per movement
    bool opening = false;
    bool closing = false;

    static constexpr float CloseDelaySeconds = 3.0f;

    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
    // Sequences stop with the piece; the flags must not outlive them.
    void OnDisable() override;
    void CloseDoor();
    void RemapReferences(const Engine::ReferenceMap& map) override;

private:
    static bool IsPlayer(const Engine::Collider& other);
    Engine::Sequence Open();
    Engine::Sequence Close();
};

} // namespace Varnel
