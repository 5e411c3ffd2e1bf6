#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/ReferenceMap.h"
#include "engine/core/Time.h"
#include "game/core/IListExtensions.h"
#include "game/core/ISpawner.h"
#include "game/core/LocalPlayer.h"

namespace Varnel
{

// A pooled spawner: every instance is made from the templates once, at start, then
// handed out with Spawn and taken back after its owner switches it off. Spawning
// never creates or destroys objects.
template <typename T> class Spawner : public Engine::Component, public ISpawner
{
public:
    Engine::Event<> OnSpawn;

    // Authored.
    std::vector<T*> templates; // components on object templates
    glm::vec3 m_OffsetFromPlayer{0.0f};
    int poolSize = 1;         // instances per template
    float spawnFrequency = 1; // seconds; automatic spawns come every 2 x this
    bool autoSpawn = false;
    float listCheckFrequency = 0.5f; // game seconds between pool refreshes
    bool spawnRandom = false;
    bool refreshLists = true;
    // Spawners that warm their pool (see WarmUpPool) do it only when this is set: a mission
    // sets it, a test that counts frames does not want the extra one.
    bool warmUpPool = false;

    // Pool state. Handles, so an instance someone destroyed instead of switching it off
    // reads as gone and is dropped rather than handed out again.
    std::vector<Engine::Handle<T>> instancePool; // inactive, ready to hand out; longest-waiting first
    std::vector<Engine::Handle<T>> activePool;   // handed out, not yet seen inactive
    bool poolReady = false;
    float nextSpawnTime = 0.0f; // scene time after which the next automatic spawn happens

    glm::vec3 OffsetFromPlayer() const override { return m_OffsetFromPlayer; }
    void SetOffsetFromPlayer(const glm::vec3& offset) override { m_OffsetFromPlayer = offset; }

    void Spawn() override { Spawn(LocalPlayer::Position() + m_OffsetFromPlayer); }

    void Spawn(const glm::vec3& position) override
    {
        T* instance = TakeFromPool(0);
        if (!instance)
        {
            return;
        }
        instance->GetTransform().SetPosition(position);
        instance->GetGameObject().SetActive(true);
        CallOnSpawn();
    }

    // Drops the instances that were destroyed from both lists (a pool never makes new ones).
    void DropGoneInstances()
    {
        std::erase_if(instancePool, [](const Engine::Handle<T>& each) { return !each; });
        std::erase_if(activePool, [](const Engine::Handle<T>& each) { return !each; });
    }

    // The pool's instance at `index` (counted after the gone ones are dropped), moved to
    // the handed-out list; null when there is none.
    T* TakeFromPool(std::size_t index)
    {
        DropGoneInstances();
        if (index >= instancePool.size())
        {
            return nullptr;
        }
        T* instance = instancePool[index].Get();
        instancePool.erase(instancePool.begin() + static_cast<std::ptrdiff_t>(index));
        activePool.push_back(instance);
        return instance;
    }

    virtual void PreparePool()
    {
        if (poolReady)
        {
            return;
        }
        instancePool.clear();
        activePool.clear();
        std::size_t total = 0;
        for (T* each : templates)
        {
            total += each ? static_cast<std::size_t>(std::max(0, poolSize)) : 0;
        }
        // Capacity for every instance up front, so moving them between lists never allocates.
        instancePool.reserve(total);
        activePool.reserve(total);
        m_Inactive.reserve(total);
        for (T* each : templates)
        {
            if (!each)
            {
                continue;
            }
            for (int i = 0; i < poolSize; ++i)
            {
                Engine::GameObject* copy = Engine::GameObject::Instantiate(each->GetGameObject());
                copy->SetActive(false);
                if (T* component = copy->GetComponent<T>())
                {
                    instancePool.push_back(component);
                }
            }
        }
        poolReady = true;
    }

    // Start: builds the pool and starts the refresh sequence.
    void Start() override { OnStart(); }

    void Update() override { OnUpdate(); }

    void OnDestroy() override { OnSpawn.Clear(); }

    void RemapReferences(const Engine::ReferenceMap& map) override
    {
        for (T*& each : templates)
        {
            map.Remap(each);
        }
    }

protected:
    // Switches every instance still in the pool on for one frame, parked far below the
    // course, then off again: each has then awoken, started and joined its events, so an
    // instance handed out mid-flight costs no allocation. Started from OnStart, while the
    // mission still waits behind its briefing.
    Engine::Sequence WarmUpPool()
    {
        if (!warmUpPool)
        {
            co_return;
        }
        DropGoneInstances();
        m_Inactive.clear();
        // Each instance on a spot of its own, and each pool in a row of its own, so that
        // nothing parked touches anything else parked.
        const float row = 60.0f * static_cast<float>(ISpawner::NextWarmUpRow());
        float column = 0.0f;
        for (T* each : Engine::LivePointers(instancePool))
        {
            if (!each->GetGameObject().ActiveSelf())
            {
                each->GetTransform().SetPosition(ParkingPlace + glm::vec3(column, 0.0f, row));
                column += 60.0f;
                each->GetGameObject().SetActive(true);
                m_Inactive.push_back(each);
            }
        }
        co_await Engine::WaitFrame{};
        for (const Engine::Handle<T>& each : m_Inactive)
        {
            // One handed out meanwhile stays on; one destroyed meanwhile is gone.
            if (each && std::find(instancePool.begin(), instancePool.end(), each) != instancePool.end())
            {
                each->GetGameObject().SetActive(false);
            }
        }
        m_Inactive.clear();
    }

    static constexpr glm::vec3 ParkingPlace{0.0f, -10000.0f, 0.0f};

    int NextSpawnIndex() const
    {
        return spawnRandom && !instancePool.empty() ? Utility::IListExtensions::RandomIndex(instancePool) : 0;
    }

    void CallOnSpawn()
    {
        if (OnSpawn.HasSubscribers())
        {
            OnSpawn.Raise();
        }
    }

    virtual void OnStart()
    {
        PreparePool();
        StartSequence(RefreshPool());
    }

    virtual void OnUpdate()
    {
        const float sceneTime = static_cast<float>(Engine::Time::TimeSinceLevelLoad());
        if (autoSpawn && sceneTime > nextSpawnTime)
        {
            nextSpawnTime = sceneTime + 2.0f * spawnFrequency;
            Spawn();
        }
    }

private:
    Engine::Sequence RefreshPool()
    {
        while (refreshLists)
        {
            if (!activePool.empty())
            {
                DropGoneInstances();
                m_Inactive.clear();
                for (const Engine::Handle<T>& each : activePool)
                {
                    if (!each->GetGameObject().ActiveInHierarchy())
                    {
                        m_Inactive.push_back(each);
                    }
                }
                for (const Engine::Handle<T>& each : m_Inactive)
                {
                    if (std::find(instancePool.begin(), instancePool.end(), each) == instancePool.end())
                    {
                        instancePool.push_back(each);
                    }
                    std::erase(activePool, each);
                }
            }
            co_await Engine::WaitSeconds{listCheckFrequency};
        }
    }

    std::vector<Engine::Handle<T>> m_Inactive; // snapshot of the refresh, kept to avoid allocating
};

} // namespace Varnel
