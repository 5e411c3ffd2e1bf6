/*
 * Runs an AI jet's firing cycle and its death. OnEnable draws the time of the first shot; Update
 * then announces readiness shortly before that time and calls Shoot when it comes, which schedules
 * the next shot and sends a projectile from the pool. readyToFire links the two steps: a shot
 * cannot leave without its warning. Death arrives through the OnDeath handler added in Start.
 */
#include "game/combat/AIJetCombat.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/ReferenceMap.h"
#include "engine/core/Time.h"
#include "game/audio/AudioManager.h"
#include "game/combat/AIManager.h"
#include "game/combat/Projectile.h"
#include "game/combat/ProjectileSpawner.h"
#include "game/combat/SpawnManager.h"

namespace Varnel::Combat
{

// Copies the authored values and the damage. Target, shot schedule, readiness, event handlers and
// explosion state start fresh, so a copy does not share them with its source.
AIJetCombat::AIJetCombat(const AIJetCombat& other)
    : Destructible(other), jetExplosionParticleSystem(other.jetExplosionParticleSystem),
      projectileId(other.projectileId), m_fireRate(other.m_fireRate),
      damageMultiplier(other.damageMultiplier), healthMultiplier(other.healthMultiplier),
      prepareShootTime(other.prepareShootTime), onDeathClip(other.onDeathClip), m_Damage(other.m_Damage)
{
}

float AIJetCombat::fireRate() const
{
    return Engine::Random::Range(m_fireRate, m_fireRate + 2.0f);
}

float AIJetCombat::Now()
{
    return static_cast<float>(Engine::Time::TimeSinceLevelLoad());
}

void AIJetCombat::Awake()
{
    DeathEffect::Prepare(jetExplosionParticleSystem);
}

void AIJetCombat::OnEnable()
{
    Destructible::OnEnable();
    m_Explosion.OnOwnerEnabled(jetExplosionParticleSystem, *this);
    // Three draws: a first interval, then a random share of a second one, so that a group
    // spawned together does not fire together.
    const float first = fireRate();
    // With m_fireRate 5 the first part is 5 to 7 s and the second 0 to 7 s, so the first shot
    // comes 5 to 14 s after enabling.
    nextShootTime = Now() + first + Engine::Random::Range(0.0f, fireRate());
    readyToFire = false;
}

void AIJetCombat::Start()
{
    OnDeath.Add([this](Destructible* des) { HandleOnDeath(des); }, this);
}

void AIJetCombat::Update()
{
    const float now = Now();
    // Tested before the shot, so a long frame that passes both times still gives the warning first
    // and fires in the same frame.
    if (now > nextShootTime - prepareShootTime && !readyToFire)
    {
        readyToFire = true;
        RaiseOnReadyToFire(true);
    }
    if (now > nextShootTime)
    {
        Shoot();
    }
}

void AIJetCombat::Shoot()
{
    if (!readyToFire)
    {
        return;
    }
    // Scheduled whether or not a missile leaves, so a jet without a target waits a full interval
    // instead of trying again each frame.
    nextShootTime = Now() + fireRate();
    FireAtTarget();
    readyToFire = false;
    RaiseOnReadyToFire(false);
}

bool AIJetCombat::FireAtTarget()
{
    SpawnManager* spawns = SpawnManager::Instance();
    ProjectileSpawner* projectiles = spawns ? spawns->ProjectileSpawnerInstance() : nullptr;
    Engine::Transform* aim = target.Get();
    // Checked before a projectile is requested, so none is taken from the pool without a target to
    // fly at.
    if (!projectiles || !aim || !aim->Owner().ActiveInHierarchy())
    {
        return false;
    }
    Projectile* projectile = projectiles->GetProjectileToFire(projectileId);
    if (!projectile)
    {
        return false;
    }
    projectile->damage = m_Damage;
    projectile->Fire(GetTransform().Position(), *aim, true, SeekMinRange);
    if (projectileId == ProjectileName::PlayerMissile || projectileId == ProjectileName::FriendlyMissile)
    {
        if (const AIManager* ai = AIManager::Instance())
        {
            ai->ReportMissileShot();
        }
    }
    return true;
}

void AIJetCombat::RaiseOnReadyToFire(bool ready)
{
    if (OnReadyToFire.HasSubscribers())
    {
        OnReadyToFire.Raise(ready);
    }
}

void AIJetCombat::HandleOnDeath(Destructible* /*des*/)
{
    // The explosion is a child of the jet, so it must be released before the jet is switched off,
    // or it would vanish with it.
    m_Explosion.Release(jetExplosionParticleSystem, *this, ExplosionTime);
    GetGameObject().SetActive(false);
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance())
    {
        audio->PlayClipAtPos(onDeathClip, GetTransform().Position(), Audio::AudioChannel::Sfx);
    }
}

void AIJetCombat::OnDestroy()
{
    Destructible::OnDestroy();
    OnReadyToFire.Clear();
}

void AIJetCombat::RemapReferences(const Engine::ReferenceMap& map)
{
    Destructible::RemapReferences(map);
    map.Remap(jetExplosionParticleSystem);
}

} // namespace Varnel::Combat
