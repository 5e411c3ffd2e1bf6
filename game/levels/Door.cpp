/*
 * Moves door panels between two local positions as the player enters and leaves a trigger.
 * Entering starts the Open sequence; leaving schedules CloseDoor, which starts Close. The opening
 * and closing flags are shared by both sequences and the trigger code, and they keep two movements
 * from driving the same panels.
 */
#include "game/levels/Door.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/levels/SmoothDamp.h"

namespace Varnel
{

namespace
{
void Step(DoorSegments& segment, const glm::vec3& target)
{
    if (!segment.frame)
    {
        return;
    }
    Engine::Transform& panel = segment.frame->GetTransform();
    // SmoothDamp carries its speed between frames in the segment's smoothVelocity, so each panel
    // needs its own.
    panel.SetLocalPosition(SmoothDamp(panel.LocalPosition(), target, segment.smoothVelocity,
                                      segment.smoothTime, Engine::Time::DeltaTime()));
}
} // namespace

bool Door::IsPlayer(const Engine::Collider& other)
{
    if (other.GetGameObject().CompareTag("Player"))
    {
        return true;
    }
    // The player's collider may sit on an untagged child, so the object holding its rigidbody is
    // tested too.
    const Engine::Rigidbody* body = other.AttachedRigidbody();
    return body && body->GetGameObject().CompareTag("Player");
}

void Door::OnTriggerEnter(Engine::Collider& other)
{
    // A player with several colliders enters several times; the flag stops a second Open from
    // starting.
    if (IsPlayer(other) && !opening)
    {
        StartSequence(Open());
    }
}

void Door::OnTriggerExit(Engine::Collider& other)
{
    if (IsPlayer(other))
    {
        Invoke([this] { CloseDoor(); }, CloseDelaySeconds);
    }
}

void Door::OnDisable()
{
    // A leftover opening flag would make OnTriggerEnter ignore the player after the door is
    // enabled again.
    opening = false;
    closing = false;
}

void Door::CloseDoor()
{
    if (!closing && GetGameObject().ActiveInHierarchy())
    {
        StartSequence(Close());
    }
}

Engine::Sequence Door::Open()
{
    opening = true;
    const double stopTime = Engine::Time::TimeSinceLevelLoad() + actionTime;
    // If a close is still running, its flag ends this loop before any panel moves, and the close
    // goes on. Otherwise it runs to the time limit: started at 10 s with actionTime 2, it stops at
    // 12 s, and the panels rest where the smoothing has brought them.
    while (!(closing || Engine::Time::TimeSinceLevelLoad() >= stopTime || segments.empty()))
    {
        for (DoorSegments& segment : segments)
        {
            Step(segment, segment.openLocalPosition);
        }
        co_await Engine::WaitFrame{};
    }
    opening = false;
}

Engine::Sequence Door::Close()
{
    closing = true;
    const double stopTime = Engine::Time::TimeSinceLevelLoad() + actionTime;
    while (!(opening || Engine::Time::TimeSinceLevelLoad() >= stopTime || segments.empty()))
    {
        for (DoorSegments& segment : segments)
        {
            Step(segment, segment.closedLocalPosition);
        }
        co_await Engine::WaitFrame{};
    }
    closing = false;
}

void Door::RemapReferences(const Engine::ReferenceMap& map)
{
    for (DoorSegments& segment : segments)
    {
        map.Remap(segment.frame);
    }
}

} // namespace Varnel
