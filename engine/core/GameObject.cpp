/*
 * Creates, clones, finds and switches the objects of the World singleton. Template, persistent and
 * active-in-hierarchy flags flow from parent to child: HandleParentChanged recomputes them down
 * the tree, then has the World reconcile if an active state changed. Instantiate works inside a
 * World build, copying the whole tree before it remaps references.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Log.h"
#include "engine/core/ReferenceMap.h"
#include "engine/core/World.h"

namespace Engine
{

GameObject::GameObject(std::string name, bool isTemplate) : m_Name(std::move(name)), m_IsTemplate(isTemplate)
{
    // A template is never active in the hierarchy; an ordinary object starts active.
    m_ActiveInHierarchy = !isTemplate;
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, GameObject* parent)
{
    GameObject* object = World::Instance().NewObject(std::move(name), false);
    if (parent)
    {
        object->m_Transform.SetParent(&parent->m_Transform, false);
    }
    return object;
}

GameObject* GameObject::CreateTemplate(std::string name) { return World::Instance().NewObject(std::move(name), true); }

namespace
{

GameObject* CloneTree(const GameObject& original, GameObject* parentCopy, ReferenceMap& map,
                      std::vector<std::pair<Component*, const Component*>>& copies);

} // namespace

GameObject* GameObject::Instantiate(const GameObject& original, GameObject* parent)
{
    World& world = World::Instance();
    world.BeginBuild();
    ReferenceMap map;
    std::vector<std::pair<Component*, const Component*>> copies;
    GameObject* copy = CloneTree(original, nullptr, map, copies);
    // Remapping waits until the whole tree is cloned, because a component may refer to an object
    // that is copied after it and would not be in the map yet.
    for (auto& [component, source] : copies)
    {
        component->RemapReferences(map);
    }
    if (parent)
    {
        copy->m_Transform.SetParent(&parent->m_Transform, false);
    }
    world.EndBuild();
    return copy;
}

GameObject* GameObject::Instantiate(const GameObject& original, const glm::vec3& position, const glm::quat& rotation,
                                    GameObject* parent)
{
    World& world = World::Instance();
    // This build encloses the one inside the nested Instantiate, so it relies on builds nesting;
    // the pose is set before the outer one ends.
    world.BeginBuild();
    GameObject* copy = Instantiate(original, parent);
    // Overrides the pose that CloneTree copied from the original, once any parent is in place.
    copy->m_Transform.SetPosition(position);
    copy->m_Transform.SetRotation(rotation);
    world.EndBuild();
    return copy;
}

namespace
{

GameObject* CloneTree(const GameObject& original, GameObject* parentCopy, ReferenceMap& map,
                      std::vector<std::pair<Component*, const Component*>>& copies)
{
    // Create asks for a non-template object, so cloning a template gives an ordinary one.
    GameObject* copy = GameObject::Create(original.Name(), parentCopy);
    copy->SetTag(original.Tag());
    copy->SetLayer(original.Layer());
    // Set before the components are cloned, so that CloneComponents already meets an inactive copy
    // when the original is switched off.
    copy->SetActive(original.ActiveSelf());
    Transform& transform = copy->GetTransform();
    transform.SetLocalPosition(original.GetTransform().LocalPosition());
    transform.SetLocalRotation(original.GetTransform().LocalRotation());
    transform.SetLocalScale(original.GetTransform().LocalScale());
    map.AddObject(&original, copy);
    World::CloneComponents(original, *copy, map, copies);
    for (const Transform* child : original.GetTransform().Children())
    {
        CloneTree(child->Owner(), copy, map, copies);
    }
    return copy;
}

} // namespace

void GameObject::Destroy(GameObject* object)
{
    if (object)
    {
        // Only files a request; the Find functions skip an object once its m_DestroyRequested flag
        // is set.
        World::Instance().RequestDestroy(*object);
    }
}

void GameObject::DontDestroyOnLoad(GameObject* object)
{
    if (!object)
    {
        return;
    }
    // Persistence is inherited: a flag set on a child alone would be overwritten from its parent
    // at the next HandleParentChanged.
    if (object->Parent())
    {
        Log::Warning("DontDestroyOnLoad only works for root objects: {}", object->Name());
        return;
    }
    // Walks the tree with an explicit stack, since each descendant carries its own flag.
    std::vector<GameObject*> pending{object};
    while (!pending.empty())
    {
        GameObject* each = pending.back();
        pending.pop_back();
        each->m_Persistent = true;
        for (const Transform* child : each->m_Transform.Children())
        {
            pending.push_back(&child->Owner());
        }
    }
}

GameObject* GameObject::Find(const std::string& name)
{
    // A linear scan: with duplicate names the first match in the World's order wins, and inactive
    // objects are not found.
    for (GameObject* object : World::Instance().Objects())
    {
        if (object->m_ActiveInHierarchy && !object->m_DestroyRequested && object->m_Name == name)
        {
            return object;
        }
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(const std::string& tag)
{
    for (GameObject* object : World::Instance().Objects())
    {
        if (object->m_ActiveInHierarchy && !object->m_DestroyRequested && object->m_Tag == tag)
        {
            return object;
        }
    }
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag)
{
    std::vector<GameObject*> found;
    for (GameObject* object : World::Instance().Objects())
    {
        if (object->m_ActiveInHierarchy && !object->m_DestroyRequested && object->m_Tag == tag)
        {
            found.push_back(object);
        }
    }
    return found;
}

void GameObject::SetActive(bool active)
{
    if (m_ActiveSelf == active)
    {
        return;
    }
    m_ActiveSelf = active;
    // Under an inactive parent the object's own flag changes but its effective state does not, so
    // nothing is reconciled until the parent is switched on.
    HandleParentChanged();
}

void GameObject::HandleParentChanged()
{
    const GameObject* parent = Parent();
    // A root keeps its flags as they are, so an object detached from a persistent parent stays
    // persistent.
    if (parent)
    {
        m_IsTemplate = parent->m_IsTemplate;
        m_Persistent = parent->m_Persistent;
    }
    // Propagate the new flags without allocating: pooled objects switch on and off in play.
    struct Walker
    {
        static bool Refresh(GameObject& object)
        {
            const GameObject* up = object.Parent();
            if (up)
            {
                object.m_IsTemplate = up->m_IsTemplate;
                object.m_Persistent = up->m_Persistent;
            }
            // A root has no parent to ask; unless it is a template, its own flag alone decides.
            const bool parentActive = up ? up->m_ActiveInHierarchy : !object.m_IsTemplate;
            const bool active = object.m_ActiveSelf && parentActive && !object.m_IsTemplate;
            bool changed = active != object.m_ActiveInHierarchy;
            object.m_ActiveInHierarchy = active;
            for (Transform* child : object.m_Transform.Children())
            {
                // Refresh must stand left of the ||: the other way round, one changed object would
                // short-circuit the call and leave later siblings with stale flags.
                changed = Refresh(child->Owner()) || changed;
            }
            return changed;
        }
    };
    // Runs once the whole subtree has its new flags, so reconciling never meets a half-updated
    // tree. A change of persistence alone does not trigger it.
    if (Walker::Refresh(*this))
    {
        World::Instance().Reconcile(*this);
    }
}

void GameObject::Attach(std::unique_ptr<Component> component, Cloner cloner, std::uint8_t frameSteps)
{
    component->m_GameObject = this;
    component->m_FrameSteps = frameSteps;
    // Taken before the move, which leaves the unique_ptr empty.
    Component& attached = *component;
    m_Components.push_back(std::move(component));
    // Kept parallel to m_Components: the same index holds a component and its cloner, so both
    // lists must change together.
    m_Cloners.push_back(cloner);
    // Comes last, as the component needs its owner and frame steps in place by then.
    World::Instance().ReconcileComponent(attached);
}

} // namespace Engine
