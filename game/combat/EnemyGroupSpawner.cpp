/*
 * Moves pooled destructibles between the free and the active list and turns deaths into new
 * spawns. PreparePool subscribes one handler per instance; when a handed-out instance dies, the
 * handler returns it to instancePool and counts a pending replacement, which OnUpdate pays off
 * through the virtual Spawn() of the derived spawner. m_Heard keeps the subscribed instances so
 * that OnDestroy can unsubscribe them.
 */
#include "game/combat/EnemyGroupSpawner.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

namespace Varnel::Combat
{

void EnemyGroupSpawner::Spawn(int count)
{
    for (int i = 0; i < count; ++i)
    {
        Spawn();
    }
}

void EnemyGroupSpawner::Spawn(const glm::vec3& position)
{
    Destructible* instance = TakeFromPool(0);
    if (!instance)
    {
        return;
    }
    // Placed before it is switched on, so that it does not become active at its previous place.
    instance->GetTransform().SetPosition(position);
    instance->GetGameObject().SetActive(true);
}

void EnemyGroupSpawner::PreparePool()
{
    // Returning early keeps a second call from adding another handler to every instance.
    if (poolReady)
    {
        return;
    }
    Spawner<Destructible>::PreparePool();
    m_Heard.reserve(instancePool.size());
    for (Destructible* instance : Engine::LivePointers(instancePool))
    {
        instance->OnDeath.Add([this](Destructible* des) { HandleOnInstanceDeath(des); }, this);
        m_Heard.emplace_back(instance);
    }
}

void EnemyGroupSpawner::HandleOnInstanceDeath(Destructible* des)
{
    const auto handedOut = std::find(activePool.begin(), activePool.end(), des);
    // A repeated report of the same death also stops here, since the first one took the instance
    // off activePool.
    if (handedOut == activePool.end())
    {
        return;
    }
    activePool.erase(handedOut);
    if (std::find(instancePool.begin(), instancePool.end(), des) == instancePool.end())
    {
        instancePool.push_back(des);
    }
    if (OnAIWasKilled.HasSubscribers())
    {
        OnAIWasKilled.Raise();
    }
    ++m_PendingReplacements;
}

void EnemyGroupSpawner::ChooseSide()
{
    const float distance =
        Engine::Random::Range(0, 2) == 0 ? spawnDistanceFromPlayer.x : spawnDistanceFromPlayer.y;
    SetOffsetFromPlayer(glm::vec3(0.0f, 0.0f, distance));
}

void EnemyGroupSpawner::OnUpdate()
{
    Spawner<Destructible>::OnUpdate();
    while (m_PendingReplacements > 0)
    {
        --m_PendingReplacements;
        Spawn();
    }
}

void EnemyGroupSpawner::OnDestroy()
{
    for (const auto& each : m_Heard)
    {
        if (Destructible* instance = each.Get())
        {
            instance->OnDeath.RemoveOwner(this);
        }
    }
    OnAIWasKilled.Clear();
    Spawner<Destructible>::OnDestroy();
}

} // namespace Varnel::Combat
