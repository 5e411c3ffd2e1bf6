#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace Varnel
{

// Keeps an object level with the jet on the chosen axes (the weather, the sky), after
// the jet has moved each frame.
class PlayerTracker : public Engine::Component
{
public:
    // Authored.
    bool followPlayerX = false;
    bool followPlayerY = false;
    bool followPlayerZ = false;
    glm::vec3 newPos{0.0f};

    // LateUpdate: every object has moved.
    void LateUpdate() override;
};

} // namespace Varnel
