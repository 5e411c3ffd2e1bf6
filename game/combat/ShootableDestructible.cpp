/*
 * Turns contacts with tagged projectiles into damage and a death into an explosion. Start enlists
 * the object with the AI manager and subscribes it to its own OnDeath; OnTriggerEnter feeds
 * TakeDamage, and HandleOnDeath answers the death event. The explosion is handed to m_DeathEffect
 * at each enabling and released at each death.
 */
#include "game/combat/ShootableDestructible.h"

#include "engine/core/GameObject.h"
#include "engine/core/ReferenceMap.h"
#include "engine/physics/Collider.h"
#include "game/audio/AudioManager.h"
#include "game/combat/AIManager.h"
#include "game/combat/CombatTags.h"
#include "game/combat/EnemyTargetLock.h"
#include "game/combat/Projectile.h"

namespace Varnel::Combat
{

void ShootableDestructible::SetIsCurrentTarget(bool value)
{
    Destructible::SetIsCurrentTarget(value);
    if (missileLock)
    {
        missileLock->SetLock(value);
    }
}

void ShootableDestructible::Awake()
{
    DeathEffect::Prepare(onDeathParticleEffect);
}

void ShootableDestructible::OnEnable()
{
    Destructible::OnEnable();
    m_DeathEffect.OnOwnerEnabled(onDeathParticleEffect, *this);
}

void ShootableDestructible::Start()
{
    if (AIManager* ai = AIManager::Instance())
    {
        ai->AddEnemy(this);
    }
    // The lambda calls the virtual HandleOnDeath, so an override in a derived class is what runs.
    OnDeath.Add([this](Destructible* des) { HandleOnDeath(des); }, this);
}

void ShootableDestructible::OnTriggerEnter(Engine::Collider& other)
{
    const Engine::GameObject& object = other.GetGameObject();
    const bool fromPlayer = object.CompareTag(CombatTags::PlayerProjectile);
    if (!fromPlayer && !object.CompareTag(CombatTags::EnemyProjectile))
    {
        return;
    }
    // A tagged object without a Projectile does no damage and makes no sound, but one with the
    // player's tag still counts as a hit below.
    if (const Projectile* projectile = object.GetComponent<Projectile>())
    {
        TakeDamage(projectile->damage, false);
        if (Audio::AudioManager* audio = Audio::AudioManager::Instance())
        {
            audio->PlayClipAtPos(Audio::AudioClipName::MissileImpact, GetTransform().Position(),
                                 Audio::AudioChannel::Sfx);
        }
    }
    if (fromPlayer)
    {
        if (const AIManager* ai = AIManager::Instance())
        {
            ai->ReportMissileHit();
        }
    }
}

void ShootableDestructible::HandleOnDeath(Destructible* /*des*/)
{
    // Released before the object switches off: the explosion is its child and would disappear with
    // it otherwise.
    m_DeathEffect.Release(onDeathParticleEffect, *this, ResetDelay);
    GetGameObject().SetActive(false);
}

void ShootableDestructible::RemapReferences(const Engine::ReferenceMap& map)
{
    Destructible::RemapReferences(map);
    map.Remap(onDeathParticleEffect);
    map.Remap(missileLock);
}

} // namespace Varnel::Combat
