/*
 * Finds which colliders overlap and tells their components when contact begins and ends. Each
 * registered collider owns a slot in Impl's entries, and contacts are pairs of slots. Step copies
 * poses to Bullet, runs detection, compares the new pairs with m_Touching and delivers the
 * differences. Remove mutes an entry and ends its contacts at once; Release also frees the slot.
 * Handlers run in the middle of Step and Remove and may call back in, so m_Touching is updated
 * before they are told and liveness is looked up again between calls.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include <btBulletCollisionCommon.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace Engine
{

namespace
{

// Broadphase groups: moving colliders meet everything, static ones only moving ones.
constexpr int MovingGroup = 1;
constexpr int StaticGroup = 2;

btVector3 ToBullet(const glm::vec3& v)
{
    return {v.x, v.y, v.z};
}

std::unique_ptr<btCollisionShape> MakeShape(const Collider& collider)
{
    switch (collider.shape)
    {
    case ColliderShape::Sphere:
        return std::make_unique<btSphereShape>(collider.radius);
    case ColliderShape::Capsule:
    {
        // The collider's height includes both caps, Bullet's only the part between them: height 2
        // with radius 0.5 gives 1. A height below the diameter gives 0, which is a sphere.
        const float cylinder = std::max(0.0f, collider.height - 2.0f * collider.radius);
        return std::make_unique<btCapsuleShape>(collider.radius, cylinder);
    }
    case ColliderShape::Box:
        break;
    }
    // Bullet takes half extents, so a size of 1 becomes 0.5.
    return std::make_unique<btBoxShape>(ToBullet(collider.size * 0.5f));
}

// Every layer meets every layer again with each engine reset, as after a fresh start.
[[maybe_unused]] const bool g_ResetWithRuntime =
    Runtime::AddResetStep([] { PhysicsWorld::Instance().ResetLayerCollisions(); });

} // namespace

struct PhysicsWorld::Impl
{
    // Bullet's group test, then the layer matrix, so pairs of layers that never meet are
    // not even kept as overlapping pairs.
    struct LayerFilter : btOverlapFilterCallback
    {
        const PhysicsWorld* owner = nullptr;
        const Impl* impl = nullptr;
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override
        {
            if ((a->m_collisionFilterGroup & b->m_collisionFilterMask) == 0 ||
                (b->m_collisionFilterGroup & a->m_collisionFilterMask) == 0)
            {
                return false;
            }
            const int layerA = impl->LayerOf(a);
            const int layerB = impl->LayerOf(b);
            return layerA < 0 || layerB < 0 || owner->LayersCollide(layerA, layerB);
        }
    };

    int LayerOf(const btBroadphaseProxy* proxy) const
    {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const int slot = object ? object->getUserIndex() : -1;
        if (slot < 0 || static_cast<std::size_t>(slot) >= entries.size() || !entries[slot].collider)
        {
            return -1;
        }
        return entries[slot].collider->GetGameObject().Layer();
    }

    // One slot. Its index stays with the collider until Release, while the vector may move as it
    // grows; shape and object are on the heap, so the addresses Bullet holds stay valid.
    struct Entry
    {
        Collider* collider = nullptr;
        std::unique_ptr<btCollisionShape> shape;
        std::unique_ptr<btCollisionObject> object;
        glm::vec3 scale{1.0f};
        bool active = false;
    };

    // Declaration order matters: the dispatcher and the world are built from pointers to the
    // members before them.
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btCollisionWorld world{&dispatcher, &broadphase, &configuration};
    std::vector<Entry> entries;
    std::vector<std::uint32_t> freeSlots;
};

PhysicsWorld& PhysicsWorld::Instance()
{
    static PhysicsWorld instance;
    return instance;
}

PhysicsWorld::PhysicsWorld() : m_Impl(std::make_unique<Impl>())
{
    ResetLayerCollisions();
    // Bullet keeps the bare pointer. A static finished while the instance is still being
    // constructed is destroyed after it, so the callback outlives the Bullet world.
    static Impl::LayerFilter filter;
    filter.owner = this;
    filter.impl = m_Impl.get();
    m_Impl->broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
    Runtime::SetPhysicsStep([] { PhysicsWorld::Instance().Step(); });
}

PhysicsWorld::~PhysicsWorld()
{
    // The entries are destroyed before the Bullet world, being declared after it, so the world has
    // to let go of their objects first.
    for (auto& entry : m_Impl->entries)
    {
        if (entry.object)
        {
            m_Impl->world.removeCollisionObject(entry.object.get());
        }
    }
}

void PhysicsWorld::Add(Collider& collider)
{
    collider.m_Rigidbody = collider.GetGameObject().GetComponentInParent<Rigidbody>();
    const bool moving = collider.AttachedRigidbody() != nullptr;
    const int group = moving ? MovingGroup : StaticGroup;
    const int mask = moving ? (MovingGroup | StaticGroup) : MovingGroup;
    if (collider.m_Slot != Collider::NoSlot)
    {
        // A pooled object coming back: its Bullet object is still there, only muted.
        Impl::Entry& entry = m_Impl->entries[collider.m_Slot];
        if (entry.active)
        {
            return;
        }
        entry.active = true;
        btBroadphaseProxy* proxy = entry.object->getBroadphaseHandle();
        proxy->m_collisionFilterGroup = group;
        proxy->m_collisionFilterMask = mask;
        SyncPose(collider.m_Slot);
        m_Impl->world.updateSingleAabb(entry.object.get());
        ++m_Count;
        return;
    }
    std::uint32_t slot;
    if (!m_Impl->freeSlots.empty())
    {
        slot = m_Impl->freeSlots.back();
        m_Impl->freeSlots.pop_back();
    }
    else
    {
        slot = static_cast<std::uint32_t>(m_Impl->entries.size());
        m_Impl->entries.emplace_back();
    }
    Impl::Entry& entry = m_Impl->entries[slot];
    entry.collider = &collider;
    entry.active = true;
    entry.shape = MakeShape(collider);
    entry.object = std::make_unique<btCollisionObject>();
    entry.object->setCollisionShape(entry.shape.get());
    entry.object->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
    entry.object->setUserIndex(static_cast<int>(slot));
    // A new shape is unscaled. A reused slot could still hold the scale 2 of its last owner, and
    // SyncPose would then skip scaling a new collider of scale 2.
    entry.scale = glm::vec3(1.0f);
    collider.m_Slot = slot;
    // Pair lists sized for the most colliders ever registered, so steps and pooled
    // re-activations never grow them.
    const std::size_t capacity = 4 * m_Impl->entries.size() + 64;
    for (std::vector<Pair>* list :
         {&m_Touching, &m_Current, &m_Continuing, &m_Enters, &m_Exits, &m_RemovalScratch})
    {
        if (list->capacity() < capacity)
        {
            // Doubling spares the next calls: 10 entries ask for 104 and reserve 208, which is
            // enough for 36.
            list->reserve(capacity * 2);
        }
    }
    // The pose comes first because Bullet computes the object's first bounding box when it is
    // added.
    SyncPose(slot);
    m_Impl->world.addCollisionObject(entry.object.get(), group, mask);
    ++m_Count;
}

void PhysicsWorld::SetLayersCollide(int a, int b, bool collide)
{
    if (a < 0 || a >= 32 || b < 0 || b >= 32)
    {
        return;
    }
    // The matrix is kept symmetric: parting layers 3 and 5 clears bit 5 of mask 3 and bit 3 of
    // mask 5.
    const auto set = [collide](std::uint32_t& mask, int bit)
    { mask = collide ? (mask | (1u << bit)) : (mask & ~(1u << bit)); };
    set(m_LayerMasks[a], b);
    set(m_LayerMasks[b], a);
}

bool PhysicsWorld::LayersCollide(int a, int b) const
{
    if (a < 0 || a >= 32 || b < 0 || b >= 32)
    {
        return true;
    }
    return (m_LayerMasks[a] >> b) & 1u;
}

void PhysicsWorld::ResetLayerCollisions()
{
    for (std::uint32_t& mask : m_LayerMasks)
    {
        mask = ~0u;
    }
}

void PhysicsWorld::Remove(Collider& collider)
{
    const std::uint32_t slot = collider.m_Slot;
    // A second call returns here, so a collider disabled and then destroyed is counted and
    // announced once.
    if (slot == Collider::NoSlot || !m_Impl->entries[slot].active)
    {
        return;
    }
    Impl::Entry& entry = m_Impl->entries[slot];
    // Muted rather than removed: a filter of 0 meets nothing, and switching it back on
    // later costs no allocation inside Bullet.
    entry.active = false;
    btBroadphaseProxy* proxy = entry.object->getBroadphaseHandle();
    proxy->m_collisionFilterGroup = 0;
    proxy->m_collisionFilterMask = 0;
    // Frees the contact data Bullet holds for its pairs, so the next Step does not read old
    // contacts.
    m_Impl->broadphase.getOverlappingPairCache()->cleanProxyFromPairs(proxy, &m_Impl->dispatcher);
    --m_Count;
    // Contacts end now; the other side is told while this one is still addressable.
    // The scratch list works as a stack: an exit handler may switch off another collider.
    const std::size_t first = m_RemovalScratch.size();
    for (const Pair& pair : m_Touching)
    {
        if (pair.first == slot || pair.second == slot)
        {
            m_RemovalScratch.push_back(pair);
        }
    }
    // The pairs go before a handler runs, so nested calls see them as ended. Erasing keeps the
    // order, so a sorted list stays sorted.
    std::erase_if(m_Touching, [slot](const Pair& pair) { return pair.first == slot || pair.second == slot; });
    // With two pairs in the list, a nested call starts at index 2 and shrinks it back to 2,
    // leaving this range whole.
    for (std::size_t i = first; i < m_RemovalScratch.size(); ++i)
    {
        // Copied because a nested call may grow the list and move its storage.
        const Pair pair = m_RemovalScratch[i];
        const std::uint32_t other = pair.first == slot ? pair.second : pair.first;
        if (Collider* survivor = Live(other))
        {
            // The collider is already inactive, so demanding that it be live would suppress the
            // exit.
            Notify(*survivor, collider, false, false);
        }
    }
    m_RemovalScratch.resize(first);
}

void PhysicsWorld::Release(Collider& collider)
{
    const std::uint32_t slot = collider.m_Slot;
    if (slot == Collider::NoSlot)
    {
        return;
    }
    Remove(collider);
    // Taken after Remove, whose handlers may register colliders and so move the vector. The slot
    // is not in the free list yet, so none of them can get it.
    Impl::Entry& entry = m_Impl->entries[slot];
    // Bullet lets go of the object before it is deleted, and the object goes before the shape it
    // points to.
    m_Impl->world.removeCollisionObject(entry.object.get());
    entry.object.reset();
    entry.shape.reset();
    entry.collider = nullptr;
    collider.m_Slot = Collider::NoSlot;
    m_Impl->freeSlots.push_back(slot);
}

Collider* PhysicsWorld::Live(std::uint32_t slot) const
{
    const Impl::Entry& entry = m_Impl->entries[slot];
    return entry.active ? entry.collider : nullptr;
}

void PhysicsWorld::SyncPose(std::uint32_t slot)
{
    Impl::Entry& entry = m_Impl->entries[slot];
    const Transform& transform = entry.collider->GetTransform();
    // A mirrored axis has a negative scale; the shape needs only its size.
    const glm::vec3 scale = glm::abs(transform.LossyScale());
    if (scale != entry.scale)
    {
        entry.scale = scale;
        if (entry.collider->shape == ColliderShape::Sphere)
        {
            // A sphere cannot stretch, so the largest axis counts: radius 0.5 at scale (1, 3, 2)
            // becomes 1.5.
            const float uniform = std::max({scale.x, scale.y, scale.z});
            entry.shape->setLocalScaling(btVector3(uniform, uniform, uniform));
        }
        else
        {
            entry.shape->setLocalScaling(ToBullet(scale));
        }
    }
    const glm::quat rotation = transform.Rotation();
    // The center is read at each sync, so moving it takes effect at the next Step, unlike a change
    // of size.
    const glm::vec3 position = transform.TransformPoint(entry.collider->center);
    btTransform pose;
    pose.setOrigin(ToBullet(position));
    pose.setRotation(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w));
    entry.object->setWorldTransform(pose);
}

void PhysicsWorld::Step()
{
    if (m_Count == 0 && m_Touching.empty())
    {
        return;
    }
    for (std::uint32_t slot = 0; slot < m_Impl->entries.size(); ++slot)
    {
        if (m_Impl->entries[slot].active)
        {
            SyncPose(slot);
        }
    }
    m_Impl->world.performDiscreteCollisionDetection();

    m_Current.clear();
    const int manifolds = m_Impl->dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i)
    {
        const btPersistentManifold* manifold = m_Impl->dispatcher.getManifoldByIndexInternal(i);
        bool touching = false;
        for (int p = 0; p < manifold->getNumContacts() && !touching; ++p)
        {
            // Bullet also keeps points that are merely close, with a positive distance; contact
            // starts at 0.
            touching = manifold->getContactPoint(p).getDistance() <= 0.0f;
        }
        if (touching)
        {
            m_Current.push_back(MakePair(static_cast<std::uint32_t>(manifold->getBody0()->getUserIndex()),
                                         static_cast<std::uint32_t>(manifold->getBody1()->getUserIndex())));
        }
    }
    // The set operations below need sorted input, and unique only drops equal neighbours.
    std::sort(m_Current.begin(), m_Current.end());
    m_Current.erase(std::unique(m_Current.begin(), m_Current.end()), m_Current.end());

    m_Exits.clear();
    m_Enters.clear();
    // If 1-2 and 1-3 were touching and now 1-3 and 2-4 are, 1-2 exits, 2-4 enters and 1-3
    // continues.
    std::set_difference(m_Touching.begin(), m_Touching.end(), m_Current.begin(), m_Current.end(),
                        std::back_inserter(m_Exits));
    std::set_difference(m_Current.begin(), m_Current.end(), m_Touching.begin(), m_Touching.end(),
                        std::back_inserter(m_Enters));

    // Pairs that go on touching stay; ended ones leave before their exits are told and
    // new ones join as their enters are told, so a handler that switches a collider off
    // (Remove) sees exactly the pairs that were announced. Kept sorted except while new
    // pairs are being appended.
    m_Continuing.clear();
    std::set_intersection(m_Touching.begin(), m_Touching.end(), m_Current.begin(), m_Current.end(),
                          std::back_inserter(m_Continuing));
    m_Touching.swap(m_Continuing);
    for (std::size_t i = 0; i < m_Exits.size(); ++i)
    {
        Deliver(m_Exits[i], false);
    }
    // From here AreTouching has to search linearly, as appended pairs can break the order.
    m_TouchingSorted = false;
    for (std::size_t i = 0; i < m_Enters.size(); ++i)
    {
        const Pair pair = m_Enters[i];
        // An earlier handler may have switched one side off; such a pair is left out.
        if (!Live(pair.first) || !Live(pair.second))
        {
            continue;
        }
        // Joined before delivery, so when a handler switches one side off, Remove finds the pair
        // and tells the other side of the exit.
        m_Touching.push_back(pair);
        Deliver(pair, true);
    }
    std::sort(m_Touching.begin(), m_Touching.end());
    m_TouchingSorted = true;
}

void PhysicsWorld::Notify(Collider& self, Collider& other, bool enter, bool requireOtherLive)
{
    GameObject& object = self.GetGameObject();
    const Rigidbody* body = self.AttachedRigidbody();
    GameObject* bodyObject = body ? &body->GetGameObject() : nullptr;
    // A body on the collider's own object is dropped here, so that its components are not told
    // twice.
    GameObject* receivers[2] = {&object, bodyObject != &object ? bodyObject : nullptr};
    for (GameObject* receiver : receivers)
    {
        if (!receiver)
        {
            continue;
        }
        // Size and element are read anew on each pass because a handler may change the components.
        for (std::size_t c = 0; c < receiver->Components().size(); ++c)
        {
            Component& component = *receiver->Components()[c];
            if (!component.IsActiveAndEnabled() ||
                (requireOtherLive && (other.Slot() == Collider::NoSlot || !Live(other.Slot()))))
            {
                continue;
            }
            if (enter)
            {
                component.OnTriggerEnter(other);
            }
            else
            {
                component.OnTriggerExit(other);
            }
        }
    }
}

void PhysicsWorld::Deliver(const Pair& pair, bool enter)
{
    // Either side's handler may switch the other off; look both up again in between.
    Collider* a = Live(pair.first);
    Collider* b = Live(pair.second);
    if (a && b)
    {
        Notify(*a, *b, enter);
    }
    a = Live(pair.first);
    b = Live(pair.second);
    if (a && b)
    {
        Notify(*b, *a, enter);
    }
}

bool PhysicsWorld::AreTouching(const Collider& a, const Collider& b) const
{
    // NoSlot is ruled out before Live is asked, since Live uses the slot as an index without
    // checking it.
    if (a.Slot() == Collider::NoSlot || b.Slot() == Collider::NoSlot || !Live(a.Slot()) || !Live(b.Slot()))
    {
        return false;
    }
    const Pair pair = MakePair(a.Slot(), b.Slot());
    if (!m_TouchingSorted)
    {
        return std::find(m_Touching.begin(), m_Touching.end(), pair) != m_Touching.end();
    }
    return std::binary_search(m_Touching.begin(), m_Touching.end(), pair);
}

} // namespace Engine
