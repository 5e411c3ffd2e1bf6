/*
 * Fires missiles at randomly picked enemies until its lifetime runs out, then deactivates its
 * object. OnEnable starts both clocks, so enabling it again gives a fresh strike. Update waits for
 * the fire time, picks a launch point and an enemy, and sends off a missile carrying
 * MissileDamage.
 */
#include "game/player/Airstrike.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/combat/AIManager.h"
#include "game/combat/Projectile.h"
#include "game/combat/ProjectileSpawner.h"
#include "game/combat/SpawnManager.h"
#include "game/core/IListExtensions.h"
#include "game/core/LocalPlayer.h"
#include "game/stats/ShipStat.h"

namespace Varnel
{

float Airstrike::MissileDamage()
{
    const ShipStatSystem::ShipStat* stats = LocalPlayer::ShipStats();
    // Fractions are dropped before scaling, so 7.8 counts as 7; without ship stats the base is 1.
    const float damage = stats ? std::floor(stats->Damage().Value()) : 1.0f;
    return damage * DamagePerPoint;
}

void Airstrike::OnEnable()
{
    birthTime = static_cast<float>(Engine::Time::TimeSinceLevelLoad());
    // fireFrequency is a gap in time, not a rate: the first missile waits one full gap.
    nextFireTime = birthTime + fireFrequency;
}

void Airstrike::Update()
{
    const float now = static_cast<float>(Engine::Time::TimeSinceLevelLoad());
    if (now - birthTime > lifeTime)
    {
        GetGameObject().SetActive(false); // this step still runs to its end
    }
    Combat::AIManager* ai = Combat::AIManager::Instance();
    // The empty test also guards the random pick below, which needs at least one enemy.
    if (now <= nextFireTime || !ai || ai->EnemyAi().empty())
    {
        return;
    }
    // The z range is relative to the player's position, while the x range is absolute.
    const glm::vec3 launch(Engine::Random::Range(xAxisFireRange.first, xAxisFireRange.second), LaunchHeight,
                           LocalPlayer::Position().z +
                               Engine::Random::Range(zAxisFireRange.first, zAxisFireRange.second));
    const auto& enemies = ai->EnemyAi();
    Combat::Destructible* enemy = enemies[Utility::IListExtensions::RandomIndex(enemies)].Get();
    // A poor pick sets no time-out: the strike tries again next frame.
    if (!enemy || enemy->IsDead() || !enemy->GetGameObject().ActiveInHierarchy())
    {
        return;
    }
    // Set before the spawner is tried, so a missing missile costs a full gap, unlike a poor pick.
    nextFireTime = now + fireFrequency;
    Combat::SpawnManager* spawns = Combat::SpawnManager::Instance();
    Combat::ProjectileSpawner* spawner = spawns ? spawns->ProjectileSpawnerInstance() : nullptr;
    Combat::Projectile* missile =
        spawner ? spawner->GetProjectileToFire(Combat::ProjectileName::PlayerMissile) : nullptr;
    if (!missile)
    {
        return;
    }
    missile->damage = MissileDamage();
    missile->Fire(launch, enemy->GetTransform(), true, SeekMinRange);
    ai->ReportMissileShot();
}

} // namespace Varnel
