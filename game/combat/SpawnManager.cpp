/*
 * Keeps the scene near the origin and hands out the spawners found on its own object. Awake
 * publishes the manager both as Instance and as the current reset registry, through which entries
 * come and go; Update shifts them once the player is past maxZPosition.
 */
#include "game/combat/SpawnManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/combat/AIPathFinderSpawner.h"
#include "game/combat/EnemySpawner.h"
#include "game/combat/ProjectileSpawner.h"
#include "game/core/LocalPlayer.h"
#include "game/levels/ResetZ.h"
#include "game/levels/ScenePieceSpawner.h"

namespace Varnel::Combat
{

void SpawnManager::Awake()
{
    m_Instance = this;
    IResetZRegistry::SetCurrent(this);
    // Room for a mission's worth of entries so registering never allocates mid-flight.
    ResetZs.reserve(256);
}

void SpawnManager::Update()
{
    const Engine::Transform* player = LocalPlayer::Transform();
    if (player && player->Position().z > maxZPosition)
    {
        // The shift is the threshold, not the player's z: at 3605 with the default of 3600, a
        // registered player ends up at 5 and keeps the overshoot.
        ResetZPosition(maxZPosition);
    }
}

void SpawnManager::OnDestroy()
{
    // Another manager may have taken Instance since, and its pointer must survive this one's
    // destruction.
    if (m_Instance == this)
    {
        m_Instance = nullptr;
    }
    IResetZRegistry::ClearCurrent(this);
}

ScenePieceSpawner* SpawnManager::ScenePiecesSpawnerInstance()
{
    if (!m_ScenePiecesSpawnerInstance)
    {
        m_ScenePiecesSpawnerInstance = GetComponent<ScenePieceSpawner>();
    }
    return m_ScenePiecesSpawnerInstance;
}

ProjectileSpawner* SpawnManager::ProjectileSpawnerInstance()
{
    if (!m_ProjectileSpawnerInstance)
    {
        m_ProjectileSpawnerInstance = GetComponent<ProjectileSpawner>();
    }
    return m_ProjectileSpawnerInstance;
}

EnemySpawner* SpawnManager::EnemySpawnerInstance()
{
    if (!m_EnemySpawnerInstance)
    {
        m_EnemySpawnerInstance = GetComponent<EnemySpawner>();
    }
    return m_EnemySpawnerInstance;
}

AIPathFinderSpawner* SpawnManager::PathFinderSpawner()
{
    if (!m_PathFinderSpawner)
    {
        m_PathFinderSpawner = GetComponent<AIPathFinderSpawner>();
    }
    return m_PathFinderSpawner;
}

void SpawnManager::Register(ResetZ* entry)
{
    // Duplicates are dropped because an entry listed twice would be moved back twice in one shift.
    if (entry && std::find(ResetZs.begin(), ResetZs.end(), entry) == ResetZs.end())
    {
        ResetZs.push_back(entry);
    }
}

void SpawnManager::Unregister(const ResetZ* entry)
{
    // The slot is nulled and not erased, so an entry can unregister while ResetZPosition walks the
    // list. The const_cast only matches the element type; the entry itself is not written to.
    std::replace(ResetZs.begin(), ResetZs.end(), const_cast<ResetZ*>(entry), static_cast<ResetZ*>(nullptr));
}

void SpawnManager::ResetZPosition(float offset)
{
    for (ResetZ* entry : ResetZs)
    {
        if (entry)
        {
            entry->HandleOnResetZPosition(offset);
        }
    }
}

} // namespace Varnel::Combat
