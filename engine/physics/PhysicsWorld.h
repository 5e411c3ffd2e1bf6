#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace Engine
{

class Collider;

// Trigger detection on Bullet's collision world (collision only, no dynamics). Each
// step copies the colliders' poses in, lets Bullet find overlapping pairs, counts a
// pair as touching only when it has a contact point at distance <= 0, and diffs the
// touching set against the previous step to raise enter and exit.
class PhysicsWorld
{
public:
    static PhysicsWorld& Instance();
    ~PhysicsWorld();

    void Add(Collider& collider);
    // Contacts of the collider end now: the other side hears OnTriggerExit. The
    // collider keeps its slot, so switching it on again allocates nothing.
    void Remove(Collider& collider);
    // The collider is going away for good.
    void Release(Collider& collider);
    void Step();

    // Layers (the objects' GameObject::Layer, 0-31) meet each other unless told not to,
    // as in the usual engines' layer collision matrix. Decided when two colliders' bounds
    // first overlap, so set the matrix up before the objects meet (a scene builder does).
    void SetLayersCollide(int a, int b, bool collide);
    bool LayersCollide(int a, int b) const;
    // Every layer meets every layer again (a new scene, tests).
    void ResetLayerCollisions();

    std::size_t ColliderCount() const { return m_Count; }
    std::size_t TouchingPairCount() const { return m_Touching.size(); }
    bool AreTouching(const Collider& a, const Collider& b) const;

private:
    struct Impl;
    using Pair = std::pair<std::uint32_t, std::uint32_t>;

    PhysicsWorld();
    void SyncPose(std::uint32_t slot);
    // The collider in the slot while it takes part in detection, else null.
    Collider* Live(std::uint32_t slot) const;
    void Deliver(const Pair& pair, bool enter);
    void Notify(Collider& self, Collider& other, bool enter, bool requireOtherLive = true);
    static Pair MakePair(std::uint32_t a, std::uint32_t b) { return a < b ? Pair{a, b} : Pair{b, a}; }

    std::unique_ptr<Impl> m_Impl;
    std::vector<Pair> m_Touching; // pairs whose enter was delivered and exit not yet
    bool m_TouchingSorted = true; // false only while a step appends new pairs
    std::vector<Pair> m_Continuing;
    std::vector<Pair> m_Current;
    std::vector<Pair> m_Enters;
    std::vector<Pair> m_Exits;
    std::vector<Pair> m_RemovalScratch;
    std::size_t m_Count = 0;
    std::uint32_t m_LayerMasks[32]; // bit b of entry a: layers a and b meet
};

} // namespace Engine
