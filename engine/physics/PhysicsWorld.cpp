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

btVector3 ToBullet(const glm::vec3& v) { return {v.x, v.y, v.z}; }

std::unique_ptr<btCollisionShape> MakeShape(const Collider& collider)
{
    switch (collider.shape)
    {
    case ColliderShape::Sphere:
        return std::make_unique<btSphereShape>(collider.radius);
    case ColliderShape::Capsule:
    {
        const float cylinder = std::max(0.0f, collider.height - 2.0f * collider.radius);
        return std::make_unique<btCapsuleShape>(collider.radius, cylinder);
    }
    case ColliderShape::Box:
        break;
    }
    return std::make_unique<btBoxShape>(ToBullet(collider.size * 0.5f));
}

} // namespace

struct PhysicsWorld::Impl
{
    struct Entry
    {
        Collider* collider = nullptr;
        std::unique_ptr<btCollisionShape> shape;
        std::unique_ptr<btCollisionObject> object;
        glm::vec3 scale{1.0f};
    };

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
    Runtime::SetPhysicsStep([] { PhysicsWorld::Instance().Step(); });
}

PhysicsWorld::~PhysicsWorld()
{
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
    if (collider.m_Slot != Collider::NoSlot)
    {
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
    entry.shape = MakeShape(collider);
    entry.object = std::make_unique<btCollisionObject>();
    entry.object->setCollisionShape(entry.shape.get());
    entry.object->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
    entry.object->setUserIndex(static_cast<int>(slot));
    entry.scale = glm::vec3(1.0f);
    collider.m_Slot = slot;
    SyncPose(slot);
    const bool moving = collider.AttachedRigidbody() != nullptr;
    m_Impl->world.addCollisionObject(entry.object.get(), moving ? MovingGroup : StaticGroup,
                                     moving ? (MovingGroup | StaticGroup) : MovingGroup);
    ++m_Count;
}

void PhysicsWorld::Remove(Collider& collider)
{
    const std::uint32_t slot = collider.m_Slot;
    if (slot == Collider::NoSlot)
    {
        return;
    }
    Impl::Entry& entry = m_Impl->entries[slot];
    m_Impl->world.removeCollisionObject(entry.object.get());
    entry.object.reset();
    entry.shape.reset();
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
    std::erase_if(m_Touching, [slot](const Pair& pair) { return pair.first == slot || pair.second == slot; });
    for (std::size_t i = first; i < m_RemovalScratch.size(); ++i)
    {
        const Pair pair = m_RemovalScratch[i];
        const std::uint32_t other = pair.first == slot ? pair.second : pair.first;
        if (Collider* survivor = m_Impl->entries[other].collider)
        {
            Notify(*survivor, collider, false);
        }
    }
    m_RemovalScratch.resize(first);
    entry.collider = nullptr;
    collider.m_Slot = Collider::NoSlot;
    m_Impl->freeSlots.push_back(slot);
    --m_Count;
}

void PhysicsWorld::SyncPose(std::uint32_t slot)
{
    Impl::Entry& entry = m_Impl->entries[slot];
    const Transform& transform = entry.collider->GetTransform();
    const glm::vec3 scale = glm::abs(transform.LossyScale());
    if (scale != entry.scale)
    {
        entry.scale = scale;
        if (entry.collider->shape == ColliderShape::Sphere)
        {
            const float uniform = std::max({scale.x, scale.y, scale.z});
            entry.shape->setLocalScaling(btVector3(uniform, uniform, uniform));
        }
        else
        {
            entry.shape->setLocalScaling(ToBullet(scale));
        }
    }
    const glm::quat rotation = transform.Rotation();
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
        if (m_Impl->entries[slot].collider)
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
            touching = manifold->getContactPoint(p).getDistance() <= 0.0f;
        }
        if (touching)
        {
            m_Current.push_back(MakePair(static_cast<std::uint32_t>(manifold->getBody0()->getUserIndex()),
                                         static_cast<std::uint32_t>(manifold->getBody1()->getUserIndex())));
        }
    }
    std::sort(m_Current.begin(), m_Current.end());
    m_Current.erase(std::unique(m_Current.begin(), m_Current.end()), m_Current.end());

    m_Exits.clear();
    m_Enters.clear();
    std::set_difference(m_Touching.begin(), m_Touching.end(), m_Current.begin(), m_Current.end(),
                        std::back_inserter(m_Exits));
    std::set_difference(m_Current.begin(), m_Current.end(), m_Touching.begin(), m_Touching.end(),
                        std::back_inserter(m_Enters));

    // Callbacks may switch objects off (which removes pairs) or on; each pair is checked
    // against the live set right before it is delivered.
    for (std::size_t i = 0; i < m_Exits.size(); ++i)
    {
        const Pair pair = m_Exits[i];
        const auto found = std::lower_bound(m_Touching.begin(), m_Touching.end(), pair);
        if (found == m_Touching.end() || *found != pair)
        {
            continue;
        }
        m_Touching.erase(found);
        Deliver(pair, false);
    }
    for (std::size_t i = 0; i < m_Enters.size(); ++i)
    {
        const Pair pair = m_Enters[i];
        const Collider* a = m_Impl->entries[pair.first].collider;
        const Collider* b = m_Impl->entries[pair.second].collider;
        if (!a || !b)
        {
            continue;
        }
        const auto position = std::lower_bound(m_Touching.begin(), m_Touching.end(), pair);
        if (position != m_Touching.end() && *position == pair)
        {
            continue;
        }
        m_Touching.insert(position, pair);
        Deliver(pair, true);
    }
}

void PhysicsWorld::Notify(Collider& self, Collider& other, bool enter)
{
    GameObject& object = self.GetGameObject();
    const Rigidbody* body = self.AttachedRigidbody();
    GameObject* bodyObject = body ? &body->GetGameObject() : nullptr;
    GameObject* receivers[2] = {&object, bodyObject != &object ? bodyObject : nullptr};
    for (GameObject* receiver : receivers)
    {
        if (!receiver)
        {
            continue;
        }
        for (std::size_t c = 0; c < receiver->Components().size(); ++c)
        {
            Component& component = *receiver->Components()[c];
            if (!component.IsActiveAndEnabled() || other.Slot() == Collider::NoSlot)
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
    Collider* a = m_Impl->entries[pair.first].collider;
    Collider* b = m_Impl->entries[pair.second].collider;
    if (a && b)
    {
        Notify(*a, *b, enter);
    }
    a = m_Impl->entries[pair.first].collider;
    b = m_Impl->entries[pair.second].collider;
    if (a && b)
    {
        Notify(*b, *a, enter);
    }
}

bool PhysicsWorld::AreTouching(const Collider& a, const Collider& b) const
{
    if (a.Slot() == Collider::NoSlot || b.Slot() == Collider::NoSlot)
    {
        return false;
    }
    return std::binary_search(m_Touching.begin(), m_Touching.end(), MakePair(a.Slot(), b.Slot()));
}

} // namespace Engine
