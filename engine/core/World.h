#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Sequence.h"

namespace Engine
{

class Component;
class GameObject;
class ReferenceMap;

// The engine's object store and lifecycle driver. Game code uses GameObject and
// Component; the frame loop and the scene manager use this.
class World
{
public:
    static World& Instance();

    GameObject* NewObject(std::string name, bool isTemplate);

    // True while the object that took `slot` with `generation` exists and is not being
    // destroyed. Slots are reused after an object's memory is released, with a new
    // generation, so a stale pair never names the newcomer.
    bool IsAlive(std::uint32_t slot, std::uint32_t generation) const
    {
        if (slot >= m_Slots.size())
        {
            return false;
        }
        const ObjectSlot& entry = m_Slots[slot];
        return entry.generation == generation && entry.object && !entry.object->IsDestroyed();
    }

    // While a build is open, creation, activation and AddComponent only record what
    // happened; the outermost EndBuild then delivers Awake / OnEnable in creation order.
    // Scene builders and Instantiate build, so authored fields are set before Awake.
    void BeginBuild() { ++m_BuildDepth; }
    void EndBuild();
    bool Building() const { return m_BuildDepth > 0; }

    // Brings the components of `object` and its children in line with their activation.
    void Reconcile(GameObject& object);
    void ReconcileComponent(Component& component);

    // Frame phases, in the order the frame loop calls them.
    void RunStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunSequences();
    void RunLateUpdate();
    void FlushDestroyed();

    void RequestDestroy(GameObject& object);
    // Destroys at once every object that is neither a template nor kept across loads.
    void DestroySceneObjects();
    // Destroys everything, templates and kept objects included (end of run, tests).
    void DestroyAll();

    SequenceHandle StartSequence(Component& owner, Sequence sequence);
    void StopSequence(SequenceHandle handle);
    void StopSequences(const Component& owner);
    std::size_t RunningSequenceCount() const;

    // Instantiate: copies every component of `original` onto `copy`, recording the pairs.
    static void CloneComponents(const GameObject& original, GameObject& copy, ReferenceMap& map,
                                std::vector<std::pair<Component*, const Component*>>& copies);

    const std::vector<GameObject*>& Objects() const { return m_LiveObjects; }
    std::vector<GameObject*>& MutableObjects() { return m_LiveObjects; }

private:
    struct ObjectSlot
    {
        GameObject* object = nullptr;
        std::uint32_t generation = 1;
    };

    struct SequenceRecord
    {
        SequenceHandle id;
        Component* owner;
        Sequence::Handle root;
        bool finished;
    };

    void Enable(Component& component);
    void Disable(Component& component);
    void RegisterFrameSteps(Component& component);
    void DestroyNow(GameObject& root);
    void CollectSubtree(GameObject& root, std::vector<GameObject*>& out);
    void ResumeRecord(std::size_t index);
    void RemoveFinishedSequences();
    void ReleaseDeadObjects();

    std::vector<std::unique_ptr<GameObject>> m_Owned;
    std::vector<ObjectSlot> m_Slots;
    std::vector<std::uint32_t> m_FreeSlots;
    std::vector<GameObject*> m_LiveObjects;
    std::vector<Component*> m_FixedUpdaters;
    std::vector<Component*> m_Updaters;
    std::vector<Component*> m_LateUpdaters;
    std::vector<Component*> m_PendingStarts;
    std::vector<Component*> m_StartBatch;
    std::vector<GameObject*> m_BuiltObjects;
    std::vector<GameObject*> m_DestroyQueue;
    std::vector<GameObject*> m_Scratch;
    std::vector<SequenceRecord> m_Sequences;
    SequenceHandle m_NextSequence = 0;
    std::uint64_t m_NextObjectId = 0;
    int m_BuildDepth = 0;
    int m_Resuming = 0;
    bool m_HasDead = false;
};

} // namespace Engine
