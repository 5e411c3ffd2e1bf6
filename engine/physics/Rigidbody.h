#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace Engine
{

// Marks an object (and the colliders below it) as moving. Bodies are kinematic: their
// positions are set directly. Trigger contacts are only sought between a moving
// collider and any other collider, so static course furniture never tests against
// static furniture.
class Rigidbody : public Component
{
public:
    bool isKinematic = true;
    // Units per second; informational for game code that wants to read it back.
    glm::vec3 velocity{0.0f};
};

} // namespace Engine
