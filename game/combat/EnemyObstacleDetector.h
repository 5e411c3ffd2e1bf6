#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Varnel
{
class PathDetector;
}

namespace Varnel::Combat
{

class AIJetMove;

// Obstacle avoidance of an AI jet, on the jet's sensor volume: whatever the sensor
// touches sends the jet's free-path probe out from the sensor, and the jet dodges toward
// the free place it reports, if that lies ahead.
class EnemyObstacleDetector : public Engine::Component
{
public:
    // Authored.
    AIJetMove* aiMover = nullptr;
    PathDetector* detector = nullptr;

    // Start: the probe is parked and left in the world (it searches where the jet was).
    void Start() override;
    // OnTriggerEnter: a fresh search from the sensor's place.
    void OnTriggerEnter(Engine::Collider& other) override;
    // OnDisable: the probe stops searching.
    void OnDisable() override;
    void OnDestroy() override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

    void HandleOnFoundPath(const glm::vec3& position);

private:
    Engine::Handle<PathDetector> m_Detector; // once detached, the probe lives on its own
};

} // namespace Varnel::Combat
