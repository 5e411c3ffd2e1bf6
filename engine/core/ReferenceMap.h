#pragma once

#include <type_traits>
#include <unordered_map>

namespace Engine
{

class Component;
class GameObject;
class Transform;

// During Instantiate, maps every object and component of the template to its copy, so
// that a copied component can point its references into the copy. References to
// anything outside the template are left as they are.
class ReferenceMap
{
public:
    void AddObject(const GameObject* original, GameObject* copy) { m_Objects[original] = copy; }
    void AddComponent(const Component* original, Component* copy) { m_Components[original] = copy; }

    GameObject* Find(const GameObject* original) const;
    Component* Find(const Component* original) const;

    void Remap(GameObject*& reference) const
    {
        if (GameObject* copy = Find(reference))
        {
            reference = copy;
        }
    }
    void Remap(Transform*& reference) const;

    template <typename T>
        requires std::is_base_of_v<Component, T>
    void Remap(T*& reference) const
    {
        if (!reference)
        {
            return;
        }
        if (Component* copy = Find(static_cast<const Component*>(reference)))
        {
            reference = static_cast<T*>(copy);
        }
    }

private:
    std::unordered_map<const GameObject*, GameObject*> m_Objects;
    std::unordered_map<const Component*, Component*> m_Components;
};

} // namespace Engine
