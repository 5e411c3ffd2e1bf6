/*
 * Searches for a way out of solid volumes: trigger events keep a count of overlaps, Update moves
 * the object while that count is positive, and the exit that empties it sends the world position
 * to the parent PathDetector.
 */
#include "game/levels/DetectionTool.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "game/levels/PathDetector.h"

namespace Varnel
{

Engine::Rigidbody* DetectionTool::RigidBody()
{
    if (!m_RigidBody)
    {
        m_RigidBody = GetComponent<Engine::Rigidbody>();
    }
    return m_RigidBody;
}

void DetectionTool::Start()
{
    detector = GetGameObject().GetComponentInParent<PathDetector>();
}

void DetectionTool::Update()
{
    if (colliderCount > 0)
    {
        GetTransform().Translate(axis * speed);
    }
}

void DetectionTool::OnTriggerEnter(Engine::Collider& /*other*/)
{
    ++colliderCount;
}

void DetectionTool::OnTriggerExit(Engine::Collider& /*other*/)
{
    --colliderCount;
    // With two volumes overlapped, leaving one gives 1 and the walk goes on; leaving the second
    // reports.
    if (colliderCount <= 0 && detector)
    {
        detector->FoundPath(GetTransform().Position());
    }
}

void DetectionTool::OnDisable()
{
    GetTransform().SetLocalPosition(glm::vec3(0.0f));
    // A count left over would start the next activation walking with nothing overlapped.
    colliderCount = 0;
}

} // namespace Varnel
