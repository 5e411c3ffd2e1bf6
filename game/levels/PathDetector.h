#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Varnel
{

class ShipMovementSettings;

// A free-path probe: its DetectionTool arms push out of the solid volumes they start in,
// and the first arm to reach free space inside the flyable area reports that place.
class PathDetector : public Engine::Component
{
public:
    PathDetector()
    {
        OnFoundPath.Add([](glm::vec3) {});
    }
    PathDetector(const PathDetector& other)
        : Component(other), lifetime(other.lifetime), settings(other.settings)
    {
        OnFoundPath.Add([](glm::vec3) {});
    }

    Engine::Event<glm::vec3> OnFoundPath;
    float lifetime = 2.0f;                    // seconds; stored, not acted on
    ShipMovementSettings* settings = nullptr; // the flyable area; none accepts any place
    bool foundPath = false;
    float disableTime = 0.0f; // scene time

    void OnEnable() override;
    void OnDestroy() override { OnFoundPath.Clear(); }

    // Ignored after a find and outside the limits (bounds included).
    void FoundPath(const glm::vec3& position);
    void Deactivate();
};

} // namespace Varnel
