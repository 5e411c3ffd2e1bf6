#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Transform.h"

namespace Engine
{

class Component;

// Which per-frame steps a component type overrides; the frame loop visits only those.
enum FrameStep : std::uint8_t
{
    StepFixedUpdate = 1,
    StepUpdate = 2,
    StepLateUpdate = 4,
};

// A named object in the scene (or a template kept outside it) with a Transform and
// components. Objects are owned by the engine: create them with Create, Instantiate or
// a scene builder and remove them with Destroy; pointers stay valid until the end of
// the frame in which the object was destroyed.
class GameObject
{
public:
    // A new active object in the current scene (under `parent` when given).
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    // A template root: never active in the hierarchy, outside every scene, kept for
    // the whole run. Children created under it belong to the template.
    static GameObject* CreateTemplate(std::string name);
    // An independent copy of `original` and its children in the current scene.
    static GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);
    static GameObject* Instantiate(const GameObject& original, const glm::vec3& position,
                                   const glm::quat& rotation, GameObject* parent = nullptr);
    // Removes the object and its children at the end of the frame; null is ignored.
    static void Destroy(GameObject* object);
    // Keeps a root object (and its children) when another scene is loaded.
    static void DontDestroyOnLoad(GameObject* object);

    // Active objects only, in creation order.
    static GameObject* Find(const std::string& name);
    static GameObject* FindWithTag(const std::string& tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);
    template <typename T> static T* FindObjectOfType(bool includeInactive = false);
    template <typename T> static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    const std::string& Tag() const { return m_Tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return m_Tag == tag; }
    int Layer() const { return m_Layer; }
    void SetLayer(int layer) { m_Layer = layer; }

    bool ActiveSelf() const { return m_ActiveSelf; }
    bool ActiveInHierarchy() const { return m_ActiveInHierarchy; }
    void SetActive(bool active);

    Transform& GetTransform() { return m_Transform; }
    const Transform& GetTransform() const { return m_Transform; }
    GameObject* Parent() const { return m_Transform.Parent() ? &m_Transform.Parent()->Owner() : nullptr; }

    bool IsTemplate() const { return m_IsTemplate; }
    bool IsDestroyed() const { return m_DestroyRequested; }
    bool IsPersistent() const { return m_Persistent; }
    std::uint64_t Id() const { return m_Id; }
    // The object's place in the world's slot table and the generation it holds there; a
    // Handle compares them to tell a live object from a destroyed or recycled one.
    std::uint32_t Slot() const { return m_Slot; }
    std::uint32_t Generation() const { return m_Generation; }

    // Adds a component built from `args`. On an active object outside a scene build it
    // awakes and enables at once; inside a build, when the build ends.
    template <typename T, typename... Args> T& AddComponent(Args&&... args);
    // Adds a component and lets `configure` set its fields before it awakes, as a
    // builder would: obj.AddConfigured<Door>([](Door& d) { d.openTime = 2.0f; });
    template <typename T, typename Configure> T& AddConfigured(Configure&& configure);

    template <typename T> T* GetComponent() const;
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T> T* GetComponentInParent() const;
    template <typename T> std::vector<T*> GetComponents() const;
    template <typename T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_Components; }

private:
    friend class Transform;
    friend class World;
    using Cloner = std::unique_ptr<Component> (*)(const Component&);

    GameObject(std::string name, bool isTemplate);
    void Attach(std::unique_ptr<Component> component, Cloner cloner, std::uint8_t frameSteps);
    void HandleParentChanged();
    template <typename T> void CollectInChildren(std::vector<T*>& found, bool includeInactive) const;

    std::string m_Name;
    std::string m_Tag = "Untagged";
    int m_Layer = 0;
    bool m_ActiveSelf = true;
    bool m_ActiveInHierarchy = false;
    bool m_IsTemplate = false;
    bool m_Persistent = false;
    bool m_DestroyRequested = false;
    std::uint64_t m_Id = 0;
    std::uint32_t m_Slot = 0;
    std::uint32_t m_Generation = 0;
    Transform m_Transform{*this};
    std::vector<std::unique_ptr<Component>> m_Components;
    std::vector<Cloner> m_Cloners; // parallel to m_Components
};

namespace Detail
{
template <typename T> std::uint8_t FrameStepsOf()
{
    std::uint8_t steps = 0;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>)
    {
        steps |= StepFixedUpdate;
    }
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>)
    {
        steps |= StepUpdate;
    }
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>)
    {
        steps |= StepLateUpdate;
    }
    return steps;
}

template <typename T> std::unique_ptr<Component> CloneComponent(const Component& original)
{
    if constexpr (std::is_copy_constructible_v<T>)
    {
        return std::make_unique<T>(static_cast<const T&>(original));
    }
    else
    {
        return nullptr;
    }
}

std::vector<GameObject*>& LiveObjects();
void BeginBuild();
void EndBuild();
} // namespace Detail

} // namespace Engine

#include "engine/core/Component.h"

namespace Engine
{

template <typename T, typename... Args> T& GameObject::AddComponent(Args&&... args)
{
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component), &Detail::CloneComponent<T>, Detail::FrameStepsOf<T>());
    return added;
}

template <typename T, typename Configure> T& GameObject::AddConfigured(Configure&& configure)
{
    Detail::BeginBuild();
    T& added = AddComponent<T>();
    configure(added);
    Detail::EndBuild();
    return added;
}

template <typename T> T* GameObject::GetComponent() const
{
    for (const auto& component : m_Components)
    {
        if (auto* typed = dynamic_cast<T*>(component.get()); typed && !component->m_Destroyed)
        {
            return typed;
        }
    }
    return nullptr;
}

template <typename T> std::vector<T*> GameObject::GetComponents() const
{
    std::vector<T*> found;
    for (const auto& component : m_Components)
    {
        if (auto* typed = dynamic_cast<T*>(component.get()); typed && !component->m_Destroyed)
        {
            found.push_back(typed);
        }
    }
    return found;
}

template <typename T> void GameObject::CollectInChildren(std::vector<T*>& found, bool includeInactive) const
{
    if (!includeInactive && !m_ActiveInHierarchy && !m_IsTemplate)
    {
        return;
    }
    for (T* typed : GetComponents<T>())
    {
        found.push_back(typed);
    }
    for (const Transform* child : m_Transform.Children())
    {
        child->Owner().CollectInChildren(found, includeInactive);
    }
}

template <typename T> T* GameObject::GetComponentInChildren(bool includeInactive) const
{
    std::vector<T*> found;
    CollectInChildren(found, includeInactive);
    return found.empty() ? nullptr : found.front();
}

template <typename T> std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const
{
    std::vector<T*> found;
    CollectInChildren(found, includeInactive);
    return found;
}

template <typename T> T* GameObject::GetComponentInParent() const
{
    for (const GameObject* walk = this; walk; walk = walk->Parent())
    {
        if (T* found = walk->GetComponent<T>())
        {
            return found;
        }
    }
    return nullptr;
}

template <typename T> T* GameObject::FindObjectOfType(bool includeInactive)
{
    for (GameObject* object : Detail::LiveObjects())
    {
        if (object->m_IsTemplate || object->m_DestroyRequested ||
            (!includeInactive && !object->m_ActiveInHierarchy))
        {
            continue;
        }
        if (T* found = object->GetComponent<T>())
        {
            return found;
        }
    }
    return nullptr;
}

template <typename T> std::vector<T*> GameObject::FindObjectsOfType(bool includeInactive)
{
    std::vector<T*> result;
    for (GameObject* object : Detail::LiveObjects())
    {
        if (object->m_IsTemplate || object->m_DestroyRequested ||
            (!includeInactive && !object->m_ActiveInHierarchy))
        {
            continue;
        }
        for (T* found : object->GetComponents<T>())
        {
            result.push_back(found);
        }
    }
    return result;
}

} // namespace Engine
