/*
 * Moves an obstacle a little each frame until a disabling volume switches its object off, and
 * restores it on request. The start position is recorded once, by Awake or by the first reset,
 * whichever comes first, so later resets return to the same place.
 */
#include "game/levels/OneDirectionObstacle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace Varnel
{

Engine::Rigidbody* OneDirectionObstacle::RigidBody()
{
    if (!m_RigidBody)
    {
        m_RigidBody = GetComponent<Engine::Rigidbody>();
    }
    return m_RigidBody;
}

void OneDirectionObstacle::Awake()
{
    RememberStart();
}

void OneDirectionObstacle::RememberStart()
{
    // Before the first move, wherever the first caller comes from (its piece may be
    // enabled before this component awakes).
    if (!m_HasStart)
    {
        m_StartLocalPosition = GetTransform().LocalPosition();
        m_HasStart = true;
    }
}

void OneDirectionObstacle::Update()
{
    if (Engine::Rigidbody* body = RigidBody())
    {
        // The axis is not normalized, so its length scales the speed. With a unit axis, speed 10
        // and a frame of 0.02 seconds the step is 0.2 units.
        body->GetTransform().Translate(axis * speed * Engine::Time::DeltaTime());
    }
}

void OneDirectionObstacle::OnTriggerEnter(Engine::Collider& other)
{
    if (other.GetGameObject().CompareTag(DisablerTag))
    {
        GetGameObject().SetActive(false);
    }
}

void OneDirectionObstacle::ResetToStart()
{
    // Must come before the position is written, or a reset ahead of Awake would store zero as the
    // start.
    RememberStart();
    GetTransform().SetLocalPosition(m_StartLocalPosition);
    GetGameObject().SetActive(true);
}

} // namespace Varnel
