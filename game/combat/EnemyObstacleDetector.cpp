/*
 * Runs a loop between the jet's sensor and a detached probe: a touch moves the probe to the sensor
 * and switches it on, the probe raises OnFoundPath, and the handler either steers aiMover there or
 * parks the probe. After Start the probe is reached through m_Detector, which is tested first
 * because the probe can be gone before the jet.
 */
#include "game/combat/EnemyObstacleDetector.h"

#include "engine/core/GameObject.h"
#include "engine/core/ReferenceMap.h"
#include "engine/physics/Collider.h"
#include "game/combat/AIJetMove.h"
#include "game/levels/PathDetector.h"

namespace Varnel::Combat
{

void EnemyObstacleDetector::Start()
{
    if (!detector)
    {
        return;
    }
    m_Detector = detector;
    // Switched on and off once now, so the arms' volumes exist before the first dodge and
    // a dodge mid-flight allocates nothing.
    detector->GetGameObject().SetActive(true);
    detector->Deactivate();
    detector->GetTransform().SetParent(nullptr, true);
    detector->OnFoundPath.Add([this](glm::vec3 position) { HandleOnFoundPath(position); }, this);
}

void EnemyObstacleDetector::OnTriggerEnter(Engine::Collider& other)
{
    PathDetector* probe = m_Detector.Get();
    // The probe starts inside the sensor: its own arms are not an obstacle.
    if (!probe || other.GetGameObject().GetComponentInParent<PathDetector>() == probe)
    {
        return;
    }
    // A probe still out from an earlier touch is switched off first, since activating an active
    // object would not start it afresh.
    if (probe->GetGameObject().ActiveSelf())
    {
        probe->Deactivate();
    }
    probe->GetTransform().SetPosition(GetTransform().Position());
    probe->GetGameObject().SetActive(true);
}

void EnemyObstacleDetector::HandleOnFoundPath(const glm::vec3& position)
{
    const bool flying = IsActiveAndEnabled() && aiMover && aiMover->GetGameObject().ActiveInHierarchy();
    // With the jet at z = 100, a place at z = 120 is taken; one at z = 99 is refused and the probe
    // parked.
    if (flying && position.z >= aiMover->GetTransform().Position().z)
    {
        aiMover->MoveToPosition(position);
        return;
    }
    if (PathDetector* probe = m_Detector.Get())
    {
        probe->Deactivate();
    }
}

void EnemyObstacleDetector::OnDisable()
{
    if (PathDetector* probe = m_Detector.Get())
    {
        probe->Deactivate();
    }
}

void EnemyObstacleDetector::OnDestroy()
{
    if (PathDetector* probe = m_Detector.Get())
    {
        // The probe can outlive this component, and its event would then call a handler with a
        // dangling this.
        probe->OnFoundPath.RemoveOwner(this);
    }
}

void EnemyObstacleDetector::RemapReferences(const Engine::ReferenceMap& map)
{
    map.Remap(aiMover);
    map.Remap(detector);
}

} // namespace Varnel::Combat
