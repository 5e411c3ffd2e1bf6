/*
 * Keeps two lists of AI in order of registration and turns a listed enemy's death into a kill
 * event without arguments. The death handler is added with this manager as its owner, which is how
 * OnDestroy can take it off the enemies that still exist.
 */
#include "game/combat/AIManager.h"

#include <algorithm>

namespace Varnel::Combat
{

void AIManager::Awake()
{
    m_Instance = this;
    m_EnemyAi.reserve(128);
    m_FriendlyAi.reserve(16);
}

void AIManager::AddEnemy(Destructible* ai)
{
    // A second entry for the same enemy would also add a second handler, and one death would count
    // as two kills.
    if (!ai || std::find(m_EnemyAi.begin(), m_EnemyAi.end(), ai) != m_EnemyAi.end())
    {
        return;
    }
    m_EnemyAi.push_back(ai);
    ai->OnDeath.Add(
        [this](Destructible*)
        {
            if (OnEnemyAIKilled.HasSubscribers())
            {
                OnEnemyAIKilled.Raise();
            }
        },
        this);
}

void AIManager::AddFriendly(Destructible* ai)
{
    if (ai && std::find(m_FriendlyAi.begin(), m_FriendlyAi.end(), ai) == m_FriendlyAi.end())
    {
        m_FriendlyAi.push_back(ai);
    }
}

void AIManager::ReportMissileShot() const
{
    OnMissileShot.Raise();
}

void AIManager::ReportMissileHit() const
{
    OnMissileHit.Raise();
}

void AIManager::OnDestroy()
{
    for (const auto& each : m_EnemyAi)
    {
        if (Destructible* alive = each.Get())
        {
            alive->OnDeath.RemoveOwner(this);
        }
    }
    // Another manager may have become the instance since; it must keep its place.
    if (m_Instance == this)
    {
        m_Instance = nullptr;
    }
    OnEnemyAIKilled.Clear();
    OnMissileShot.Clear();
    OnMissileHit.Clear();
}

} // namespace Varnel::Combat
