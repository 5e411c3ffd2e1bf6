/*
 * Passes a component's enabling and sequence requests on to the World singleton, naming the
 * component as owner where its sequences are started or stopped together.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace Engine
{

Transform& Component::GetTransform() const { return m_GameObject->GetTransform(); }

void Component::SetEnabled(bool enabled)
{
    if (m_Enabled == enabled)
    {
        return;
    }
    m_Enabled = enabled;
    // Before GameObject::Attach there is no object to reconcile with; the flag is just stored, and
    // Attach reconciles it later.
    if (m_GameObject)
    {
        World::Instance().ReconcileComponent(*this);
    }
}

bool Component::IsActiveAndEnabled() const
{
    return m_Enabled && m_EnableDelivered && m_GameObject && m_GameObject->ActiveInHierarchy();
}

SequenceHandle Component::StartSequence(Sequence sequence)
{
    return World::Instance().StartSequence(*this, std::move(sequence));
}

void Component::StopSequence(SequenceHandle handle) { World::Instance().StopSequence(handle); }

void Component::StopAllSequences() { World::Instance().StopSequences(*this); }

namespace
{

// The callable is taken by value so that the coroutine frame owns it during the wait; a reference
// would dangle once Invoke returned.
Sequence DelayedCall(std::function<void()> work, float delaySeconds)
{
    co_await WaitSeconds{delaySeconds};
    work();
}

} // namespace

SequenceHandle Component::Invoke(std::function<void()> work, float delaySeconds)
{
    return StartSequence(DelayedCall(std::move(work), delaySeconds));
}

} // namespace Engine
