#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace Varnel
{

// Keeps the weather emitters around the player's jet: the object stands at the jet's
// position plus `offset` after every frame's movement.
class WeatherAnchor : public Engine::Component
{
public:
    glm::vec3 offset{0.0f, 8.0f, 60.0f}; // world units from the jet

    void LateUpdate() override;
};

} // namespace Varnel
