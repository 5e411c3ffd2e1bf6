#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace Engine
{
class Camera;
}

namespace Varnel
{

// Keeps its object at a fixed point of a camera's view: x and y in viewport fractions
// (0..1, y up), z in world units in front of the camera. The corners of the targeting
// rectangle sit on two of these, so the rectangle follows any window shape.
class ViewportAnchor : public Engine::Component
{
public:
    // Authored.
    Engine::Camera* viewCamera = nullptr; // none: the main camera, found at start
    glm::vec3 viewportPoint{0.5f, 0.5f, 30.0f};

    // Start: the camera is found and the anchor placed.
    void Start() override;
    // LateUpdate: after the camera has followed the jet this frame.
    void LateUpdate() override;
    void RemapReferences(const Engine::ReferenceMap& map) override;
};

} // namespace Varnel
