#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "game/levels/IResetZRegistry.h"

namespace Varnel
{
class ResetZ;
class ScenePieceSpawner;
} // namespace Varnel

namespace Varnel::Combat
{
class AIPathFinderSpawner;
class EnemySpawner;
class ProjectileSpawner;

// The mission scene's access point to its spawners (components on the same object) and
// the floating origin: whenever the player has flown past maxZPosition, every registered
// ResetZ moves back by that much, the player's jet among them.
class SpawnManager : public Engine::Component, public IResetZRegistry
{
public:
    SpawnManager() = default;
    // Registrations belong to the scene's objects, never to a copy.
    SpawnManager(const SpawnManager& other) : Component(other), maxZPosition(other.maxZPosition) {}

    std::vector<ResetZ*> ResetZs; // null where an entry was removed
    float maxZPosition = 3600.0f; // world units along z

    static SpawnManager* Instance() { return m_Instance; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Cached on first use; none when the object has no such spawner.
    ScenePieceSpawner* ScenePiecesSpawnerInstance();
    void SetScenePiecesSpawnerInstance(ScenePieceSpawner* spawner) { m_ScenePiecesSpawnerInstance = spawner; }
    ProjectileSpawner* ProjectileSpawnerInstance();
    void SetProjectileSpawnerInstance(ProjectileSpawner* spawner) { m_ProjectileSpawnerInstance = spawner; }
    // The plain or the survival spawner, whichever the scene carries.
    EnemySpawner* EnemySpawnerInstance();
    void SetEnemySpawnerInstance(EnemySpawner* spawner) { m_EnemySpawnerInstance = spawner; }
    AIPathFinderSpawner* PathFinderSpawner();
    void SetPathFinderSpawner(AIPathFinderSpawner* spawner) { m_PathFinderSpawner = spawner; }

    void Register(ResetZ* entry) override;
    void Unregister(const ResetZ* entry) override;
    // Moves every registered active entry back by `offset` along z.
    void ResetZPosition(float offset);

private:
    inline static SpawnManager* m_Instance = nullptr;
    ScenePieceSpawner* m_ScenePiecesSpawnerInstance = nullptr;
    ProjectileSpawner* m_ProjectileSpawnerInstance = nullptr;
    EnemySpawner* m_EnemySpawnerInstance = nullptr;
    AIPathFinderSpawner* m_PathFinderSpawner = nullptr;
};

} // namespace Varnel::Combat
