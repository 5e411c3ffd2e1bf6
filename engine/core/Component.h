#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Sequence.h"

namespace Engine
{

class Collider;
class GameObject;
class ReferenceMap;
class Transform;
class World;

// Behaviour attached to a GameObject. Override only the callbacks you need: a
// component without FixedUpdate, Update or LateUpdate costs nothing per frame.
// Components are copied (copy constructor) when their object is instantiated from a
// template; the copy starts with no sequences and is not yet awake.
class Component
{
public:
    Component() = default;
    Component(const Component& other) : m_Enabled(other.m_Enabled) {}
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    // Awake: once, when the object is first active in the hierarchy; fields set by the
    // scene or template builder are in place; other objects may not have awoken yet.
    virtual void Awake() {}
    // OnEnable: after Awake, and on every later activation or re-enabling.
    virtual void OnEnable() {}
    // Start: once, before the first Update; every object created this frame has awoken.
    virtual void Start() {}
    // FixedUpdate: every physics step (Time::FixedDeltaTime of game time), before triggers.
    virtual void FixedUpdate() {}
    // Update: once per frame after physics.
    virtual void Update() {}
    // LateUpdate: once per frame after every Update and the sequences (cameras follow here).
    virtual void LateUpdate() {}
    // OnDisable: on deactivation or disabling; this component's sequences are already stopped.
    virtual void OnDisable() {}
    // OnDestroy: once, at the end of the frame the object was destroyed, after OnDisable.
    virtual void OnDestroy() {}
    // Trigger contact began or ended with `other`, a collider of another object.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    // Instantiate: point references at the template's own objects into the copy.
    virtual void RemapReferences(const ReferenceMap& /*map*/) {}

    GameObject& GetGameObject() const { return *m_GameObject; }
    Transform& GetTransform() const;

    bool Enabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    template <typename T> T* GetComponent() const;

    // Runs the sequence now up to its first wait. The handle stops it early.
    SequenceHandle StartSequence(Sequence sequence);
    void StopSequence(SequenceHandle handle);
    void StopAllSequences();
    // Calls `work` after `delaySeconds` of game time (a sequence, so stopped like one).
    SequenceHandle Invoke(std::function<void()> work, float delaySeconds);

private:
    friend class GameObject;
    friend class World;

    GameObject* m_GameObject = nullptr;
    bool m_Enabled = true;
    // Engine bookkeeping, never copied.
    bool m_Awoken = false;
    bool m_Started = false;
    bool m_StartQueued = false;
    bool m_EnableDelivered = false;
    bool m_Destroyed = false;
    std::uint8_t m_FrameSteps = 0; // bit set of FrameStep
};

} // namespace Engine

#include "engine/core/GameObject.h"

template <typename T> T* Engine::Component::GetComponent() const { return m_GameObject->GetComponent<T>(); }
