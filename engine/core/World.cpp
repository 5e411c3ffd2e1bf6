/*
 * Owns the game objects and runs their components' lives, from creation through Awake, OnEnable,
 * Start and the update steps to destruction, along with the sequences they start. Reconciling
 * compares a component with its object's active state and delivers what is due; flags on the
 * component keep a callback from being delivered twice. Destruction has two stages: objects are
 * marked and their components called, then ReleaseDeadObjects clears the lists and frees the
 * memory. That second stage waits while a sequence is being resumed, since its frame and owner are
 * still in use.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ReferenceMap.h"
#include "engine/core/Time.h"

namespace Engine
{

namespace
{

// The timed waits also need their frame, so a wait of 0 seconds still lasts until the next one. A
// condition is not called before its frame, and an empty one counts as met.
bool IsDue(Sequence::promise_type& promise)
{
    switch (promise.waitKind)
    {
    case Sequence::WaitKind::None:
        return true;
    case Sequence::WaitKind::Frame:
        return Time::FrameCount() >= promise.waitFrame;
    case Sequence::WaitKind::GameSeconds:
        return Time::FrameCount() >= promise.waitFrame && Time::GameTime() >= promise.waitUntilTime;
    case Sequence::WaitKind::RealSeconds:
        return Time::FrameCount() >= promise.waitFrame && Time::RealTime() >= promise.waitUntilTime;
    case Sequence::WaitKind::Until:
        return Time::FrameCount() >= promise.waitFrame && (!promise.waitCondition || promise.waitCondition());
    }
    return true;
}

// A sequence waiting for a nested one has it as its child. The innermost one holds the current
// wait and is the one to resume.
Sequence::Handle Leaf(Sequence::Handle root)
{
    Sequence::Handle walk = root;
    while (walk.promise().child)
    {
        walk = walk.promise().child;
    }
    return walk;
}

bool Runnable(const Component* component)
{
    return component && component->IsActiveAndEnabled() && !component->GetGameObject().IsDestroyed();
}

} // namespace

namespace Detail
{

std::vector<GameObject*>& LiveObjects()
{
    return World::Instance().MutableObjects();
}
void BeginBuild()
{
    World::Instance().BeginBuild();
}
void EndBuild()
{
    World::Instance().EndBuild();
}

void SetFrameWait(Sequence::promise_type& promise)
{
    promise.waitKind = Sequence::WaitKind::Frame;
    // Inside a frame "next frame" is the following one; between frames it is the one
    // about to run.
    promise.waitFrame = Time::FrameCount() + (Time::InFrame() ? 1 : 0);
}

void SetGameWait(Sequence::promise_type& promise, double seconds)
{
    // SetFrameWait also sets the kind, so the real kind has to be written after it.
    SetFrameWait(promise);
    promise.waitKind = Sequence::WaitKind::GameSeconds;
    promise.waitUntilTime = Time::GameTime() + seconds;
}

void SetRealWait(Sequence::promise_type& promise, double seconds)
{
    SetFrameWait(promise);
    promise.waitKind = Sequence::WaitKind::RealSeconds;
    promise.waitUntilTime = Time::RealTime() + seconds;
}

} // namespace Detail

World& World::Instance()
{
    static World world;
    return world;
}

GameObject* World::NewObject(std::string name, bool isTemplate)
{
    auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name), isTemplate));
    object->m_Id = ++m_NextObjectId;
    GameObject* created = object.get();
    std::uint32_t slot = 0;
    // A reused slot keeps the generation that ReleaseDeadObjects raised, so a slot and generation
    // noted for the former object no longer match.
    if (!m_FreeSlots.empty())
    {
        slot = m_FreeSlots.back();
        m_FreeSlots.pop_back();
    }
    else
    {
        slot = static_cast<std::uint32_t>(m_Slots.size());
        m_Slots.emplace_back();
    }
    m_Slots[slot].object = created;
    created->m_Slot = slot;
    created->m_Generation = m_Slots[slot].generation;
    m_Owned.push_back(std::move(object));
    m_LiveObjects.push_back(created);
    if (Building())
    {
        m_BuiltObjects.push_back(created);
    }
    return created;
}

void World::CloneComponents(const GameObject& original, GameObject& copy, ReferenceMap& map,
                            std::vector<std::pair<Component*, const Component*>>& copies)
{
    for (std::size_t i = 0; i < original.m_Components.size(); ++i)
    {
        const Component& source = *original.m_Components[i];
        if (source.m_Destroyed)
        {
            continue;
        }
        // Components and cloners are parallel lists: the same index belongs to the same component.
        const GameObject::Cloner cloner = original.m_Cloners[i];
        std::unique_ptr<Component> clone = cloner(source);
        if (!clone)
        {
            Log::Error("Instantiate: a component of '{}' cannot be copied and was left out", original.Name());
            continue;
        }
        Component* added = clone.get();
        copy.Attach(std::move(clone), cloner, source.m_FrameSteps);
        map.AddComponent(&source, added);
        copies.emplace_back(added, &source);
    }
}

void World::EndBuild()
{
    // Only the outermost EndBuild goes on: with two builds open the first call stops at depth 1. A
    // call without an open build does nothing.
    if (m_BuildDepth == 0 || --m_BuildDepth > 0)
    {
        return;
    }
    // Reconciling may create objects (Awake of a spawner), which then join the list.
    for (std::size_t i = 0; i < m_BuiltObjects.size(); ++i)
    {
        GameObject* object = m_BuiltObjects[i];
        if (object->IsDestroyed())
        {
            continue;
        }
        for (std::size_t c = 0; c < object->m_Components.size(); ++c)
        {
            ReconcileComponent(*object->m_Components[c]);
        }
    }
    m_BuiltObjects.clear();
}

// Works from the parent down, so an object's own components are called before those of its
// children.
void World::Reconcile(GameObject& object)
{
    // Recursive rather than collected into a list: activation of pooled objects happens
    // during play and must not allocate. Callbacks may add children; indices stay valid.
    for (std::size_t c = 0; c < object.m_Components.size(); ++c)
    {
        ReconcileComponent(*object.m_Components[c]);
    }
    for (std::size_t i = 0; i < object.m_Transform.ChildCount(); ++i)
    {
        Reconcile(object.m_Transform.GetChild(i).Owner());
    }
}

void World::ReconcileComponent(Component& component)
{
    if (component.m_Destroyed)
    {
        return;
    }
    GameObject& object = component.GetGameObject();
    if (Building() && !object.IsTemplate())
    {
        // Put off until EndBuild. An object can be listed several times, once per component; later
        // passes find the flags set and deliver nothing again.
        m_BuiltObjects.push_back(&object);
        return;
    }
    // Only the object's state is judged here; the component's own switch is checked in Enable.
    const bool shouldRun = object.ActiveInHierarchy() && !object.IsDestroyed();
    if (shouldRun)
    {
        Enable(component);
    }
    else
    {
        Disable(component);
    }
}

void World::Enable(Component& component)
{
    GameObject& object = component.GetGameObject();
    if (!component.m_Awoken)
    {
        // Set before the call, so an activation from inside Awake cannot run Awake again. Awake
        // does not depend on the component's own switch, which is looked at further down.
        component.m_Awoken = true;
        // Happens once per component. Disabling leaves the entries in place, and the update passes
        // skip them by their flags.
        RegisterFrameSteps(component);
        component.Awake();
        if (!object.ActiveInHierarchy() || component.m_Destroyed)
        {
            return; // Awake switched its own object off
        }
    }
    if (!component.m_Enabled || component.m_EnableDelivered)
    {
        if (!component.m_Enabled)
        {
            Disable(component);
        }
        return;
    }
    component.m_EnableDelivered = true;
    component.OnEnable();
    // OnEnable may have switched the component off again, hence the second look at the flag. The
    // queued flag keeps it from entering the list twice.
    if (!component.m_Started && !component.m_StartQueued && component.m_EnableDelivered)
    {
        component.m_StartQueued = true;
        m_PendingStarts.push_back(&component);
    }
}

void World::Disable(Component& component)
{
    if (!component.m_EnableDelivered)
    {
        return;
    }
    // Cleared before OnDisable, so a nested Disable returns at once.
    component.m_EnableDelivered = false;
    StopSequences(component);
    component.OnDisable();
}

void World::RegisterFrameSteps(Component& component)
{
    if (component.m_FrameSteps & StepFixedUpdate)
    {
        m_FixedUpdaters.push_back(&component);
    }
    if (component.m_FrameSteps & StepUpdate)
    {
        m_Updaters.push_back(&component);
    }
    if (component.m_FrameSteps & StepLateUpdate)
    {
        m_LateUpdaters.push_back(&component);
    }
}

void World::RunStarts()
{
    while (!m_PendingStarts.empty())
    {
        // A Start may enable further components, which join the emptied list while this batch is
        // walked. The outer loop starts them in the same call.
        m_StartBatch.swap(m_PendingStarts);
        for (Component* component : m_StartBatch)
        {
            component->m_StartQueued = false;
            // One switched off since it was queued is passed over. Its queued flag is already
            // cleared, so enabling it later queues it again.
            if (component->m_Destroyed || component->m_Started || !component->m_EnableDelivered)
            {
                continue;
            }
            component->m_Started = true;
            component->Start();
        }
        m_StartBatch.clear();
    }
}

void World::RunFixedUpdate()
{
    // By index, as a callback may awaken components and grow the list. Newcomers are reached in
    // this pass but skipped until RunStarts has started them.
    for (std::size_t i = 0; i < m_FixedUpdaters.size(); ++i)
    {
        Component* component = m_FixedUpdaters[i];
        if (component->m_Started && component->m_EnableDelivered && !component->GetGameObject().IsDestroyed())
        {
            component->FixedUpdate();
        }
    }
}

void World::RunUpdate()
{
    for (std::size_t i = 0; i < m_Updaters.size(); ++i)
    {
        Component* component = m_Updaters[i];
        // Destroyed components stay listed until ReleaseDeadObjects, so each entry is checked just
        // before its call.
        if (component->m_Started && component->m_EnableDelivered && !component->GetGameObject().IsDestroyed())
        {
            component->Update();
        }
    }
}

void World::RunLateUpdate()
{
    for (std::size_t i = 0; i < m_LateUpdaters.size(); ++i)
    {
        Component* component = m_LateUpdaters[i];
        if (component->m_Started && component->m_EnableDelivered && !component->GetGameObject().IsDestroyed())
        {
            component->LateUpdate();
        }
    }
}

SequenceHandle World::StartSequence(Component& owner, Sequence sequence)
{
    // 0 is the answer when nothing was started.
    if (!sequence.Valid())
    {
        return 0;
    }
    const SequenceHandle id = ++m_NextSequence;
    if (!Runnable(&owner))
    {
        return 0; // like a sequence started on a switched-off object: it never runs
    }
    // The record takes over the coroutine frame, and RemoveFinishedSequences destroys it.
    m_Sequences.push_back(SequenceRecord{id, &owner, sequence.Release(), false});
    // Runs the first stretch now, up to the first wait, rather than in the next RunSequences.
    ResumeRecord(m_Sequences.size() - 1);
    return id;
}

void World::ResumeRecord(std::size_t index)
{
    const Sequence::Handle leaf = Leaf(m_Sequences[index].root);
    const SequenceHandle id = m_Sequences[index].id;
    // A counter rather than a flag: a sequence may start another from its body, which resumes
    // inside this one.
    ++m_Resuming;
    leaf.resume();
    --m_Resuming;
    // The vector may have grown while the sequence ran; look the record up again.
    for (auto& record : m_Sequences)
    {
        if (record.id == id)
        {
            // The root decides: a nested sequence may end while the ones around it still have work
            // left.
            if (record.root.done())
            {
                record.finished = true;
            }
            return;
        }
    }
}

void World::RunSequences()
{
    // Sequences started during this pass have already run their first stretch in StartSequence, so
    // they are left for the next pass.
    const std::size_t count = m_Sequences.size();
    for (std::size_t i = 0; i < count && i < m_Sequences.size(); ++i)
    {
        SequenceRecord& record = m_Sequences[i];
        if (record.finished || !Runnable(record.owner))
        {
            continue;
        }
        if (!IsDue(Leaf(record.root).promise()))
        {
            continue;
        }
        ResumeRecord(i);
    }
    RemoveFinishedSequences();
}

void World::StopSequence(SequenceHandle handle)
{
    for (auto& record : m_Sequences)
    {
        if (record.id == handle)
        {
            // A sequence that stops itself is only marked. Its body runs on to its next
            // suspension, and a later removal frees it.
            record.finished = true;
        }
    }
    RemoveFinishedSequences();
}

void World::StopSequences(const Component& owner)
{
    for (auto& record : m_Sequences)
    {
        if (record.owner == &owner)
        {
            record.finished = true;
        }
    }
    RemoveFinishedSequences();
}

void World::RemoveFinishedSequences()
{
    // A sequence cannot be freed while its own body (or one it started) is on the stack.
    if (m_Resuming > 0)
    {
        return;
    }
    // The test itself frees the frame, which works because erase_if tests each record exactly
    // once.
    std::erase_if(m_Sequences,
                  [](SequenceRecord& record)
                  {
                      if (!record.finished)
                      {
                          return false;
                      }
                      record.root.destroy();
                      return true;
                  });
}

std::size_t World::RunningSequenceCount() const
{
    return static_cast<std::size_t>(std::count_if(m_Sequences.begin(), m_Sequences.end(),
                                                  [](const SequenceRecord& r) { return !r.finished; }));
}

void World::RequestDestroy(GameObject& object)
{
    // Also true for a child of an object already requested, because the whole subtree is marked
    // below.
    if (object.m_DestroyRequested)
    {
        return;
    }
    m_Scratch.clear();
    CollectSubtree(object, m_Scratch);
    for (GameObject* each : m_Scratch)
    {
        each->m_DestroyRequested = true;
    }
    // Only the top is queued; DestroyNow collects the subtree afresh, with any children added in
    // the meantime.
    m_DestroyQueue.push_back(&object);
}

void World::CollectSubtree(GameObject& root, std::vector<GameObject*>& out)
{
    out.push_back(&root);
    for (std::size_t i = 0; i < root.m_Transform.ChildCount(); ++i)
    {
        CollectSubtree(root.m_Transform.GetChild(i).Owner(), out);
    }
}

void World::DestroyNow(GameObject& root)
{
    // A list of its own, because the callbacks below may call RequestDestroy, which overwrites
    // m_Scratch.
    std::vector<GameObject*> subtree;
    CollectSubtree(root, subtree);
    // The whole subtree is marked before the first callback, so none of them meets a half-marked
    // tree.
    for (GameObject* object : subtree)
    {
        object->m_DestroyRequested = true;
    }
    for (GameObject* object : subtree)
    {
        for (std::size_t c = 0; c < object->m_Components.size(); ++c)
        {
            Component& component = *object->m_Components[c];
            // An object can come here twice, queued by itself and reached through its parent; its
            // components are called only the first time.
            if (component.m_Destroyed)
            {
                continue;
            }
            Disable(component);
            // Needed besides Disable, which returns early when no OnEnable was delivered.
            StopSequences(component);
            // OnDestroy is the counterpart of Awake: a component that never awoke does not get it.
            if (component.m_Awoken)
            {
                component.OnDestroy();
            }
            component.m_Destroyed = true;
        }
    }
    // Takes the dead root out of a living parent's child list. Its pose no longer matters, so the
    // local values stay.
    root.m_Transform.SetParent(nullptr, false);
    m_HasDead = true;
}

void World::FlushDestroyed()
{
    // Callbacks may request more destruction, so this repeats until the queue stays empty. The
    // batch is copied out because those requests reuse m_Scratch.
    while (!m_DestroyQueue.empty())
    {
        m_Scratch.swap(m_DestroyQueue);
        std::vector<GameObject*> batch(m_Scratch.begin(), m_Scratch.end());
        m_Scratch.clear();
        for (GameObject* object : batch)
        {
            DestroyNow(*object);
        }
    }
    ReleaseDeadObjects();
}

void World::ReleaseDeadObjects()
{
    // While a sequence is on the stack m_HasDead stays set, and a later call does the work.
    if (!m_HasDead || m_Resuming > 0)
    {
        return;
    }
    m_HasDead = false;
    RemoveFinishedSequences();
    // The tests below read the components and objects, so every list of plain pointers is cleared
    // before m_Owned frees them.
    const auto dead = [](const Component* component) { return component->m_Destroyed; };
    std::erase_if(m_FixedUpdaters, dead);
    std::erase_if(m_Updaters, dead);
    std::erase_if(m_LateUpdaters, dead);
    std::erase_if(m_PendingStarts, dead);
    std::erase_if(m_BuiltObjects, [](const GameObject* object) { return object->IsDestroyed(); });
    std::erase_if(m_LiveObjects, [](const GameObject* object) { return object->IsDestroyed(); });
    // Children are detached from destroyed parents before their memory goes, so no
    // Transform points at freed memory.
    for (auto& owned : m_Owned)
    {
        if (owned->IsDestroyed())
        {
            owned->m_Transform.SetParent(nullptr, false);
            ObjectSlot& entry = m_Slots[owned->m_Slot];
            entry.object = nullptr;
            // Raised on release, so the next object in this slot differs from the dead one.
            ++entry.generation;
            m_FreeSlots.push_back(owned->m_Slot);
        }
    }
    std::erase_if(m_Owned, [](const std::unique_ptr<GameObject>& object) { return object->IsDestroyed(); });
}

void World::DestroySceneObjects()
{
    // Destruction already requested is carried out first.
    FlushDestroyed();
    // Collected beforehand, as callbacks may create objects and grow m_LiveObjects during the
    // walk. Only roots are listed; children go with them.
    std::vector<GameObject*> roots;
    for (GameObject* object : m_LiveObjects)
    {
        if (!object->IsTemplate() && !object->IsPersistent() && !object->Parent() && !object->IsDestroyed())
        {
            roots.push_back(object);
        }
    }
    for (GameObject* root : roots)
    {
        DestroyNow(*root);
    }
    ReleaseDeadObjects();
}

void World::DestroyAll()
{
    FlushDestroyed();
    std::vector<GameObject*> roots;
    for (GameObject* object : m_LiveObjects)
    {
        // Unlike DestroySceneObjects, this takes templates and persistent objects too.
        if (!object->Parent() && !object->IsDestroyed())
        {
            roots.push_back(object);
        }
    }
    for (GameObject* root : roots)
    {
        DestroyNow(*root);
    }
    ReleaseDeadObjects();
    m_PendingStarts.clear();
    m_BuiltObjects.clear();
    // Drops a build left open, so the next one starts from the outermost level.
    m_BuildDepth = 0;
}

} // namespace Engine
