/*
 * Looks up the copy recorded for an original, giving null for one never added.
 */
#include "engine/core/ReferenceMap.h"

#include "engine/core/GameObject.h"

namespace Engine
{

GameObject* ReferenceMap::Find(const GameObject* original) const
{
    const auto found = m_Objects.find(original);
    return found == m_Objects.end() ? nullptr : found->second;
}

Component* ReferenceMap::Find(const Component* original) const
{
    const auto found = m_Components.find(original);
    return found == m_Components.end() ? nullptr : found->second;
}

void ReferenceMap::Remap(Transform*& reference) const
{
    if (!reference)
    {
        return;
    }
    // A transform is found through its owner, so the object's entry is enough and the transform
    // needs none itself.
    if (GameObject* copy = Find(&reference->Owner()))
    {
        reference = &copy->GetTransform();
    }
}

} // namespace Engine
