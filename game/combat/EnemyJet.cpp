/*
 * Links a hostile jet to the mission: Start registers it with AIManager and scales its strength,
 * Shoot decides per attempt whether and at whom to fire, and OnTriggerEnter turns a player
 * projectile into damage, a sound and a hit report. The firing itself is left to
 * AIJetCombat::Shoot, which runs after target has been set.
 */
#include "game/combat/EnemyJet.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/ReferenceMap.h"
#include "engine/physics/Collider.h"
#include "game/audio/AudioManager.h"
#include "game/combat/AIManager.h"
#include "game/combat/CombatDifficulty.h"
#include "game/combat/CombatTags.h"
#include "game/combat/EnemyTargetLock.h"
#include "game/combat/PlayerSight.h"
#include "game/combat/Projectile.h"
#include "game/core/IListExtensions.h"
#include "game/core/LocalPlayer.h"
#include "game/economy/RemoteSettingsManager.h"

namespace Varnel::Combat
{

void EnemyJet::SetIsCurrentTarget(bool value)
{
    AIJetCombat::SetIsCurrentTarget(value);
    if (missileLock)
    {
        missileLock->SetLock(value);
    }
}

void EnemyJet::Start()
{
    AIJetCombat::Start();
    if (AIManager* ai = AIManager::Instance())
    {
        ai->AddEnemy(this);
    }
    const std::optional<float> difficulty = CombatDifficulty::Active();
    // With no difficulty, damage and health stay as they were before.
    if (!difficulty)
    {
        return;
    }
    // With both remote exponents at 1 and d = 4, damage is 4^1.25, about 5.66, times
    // damageMultiplier, and health is 8 x 16 = 128 times healthMultiplier.
    const float d = *difficulty;
    SetDamage(std::pow(d, RemoteSettingsManager::enemyShipDamagePowerMultiplier * 1.25f) * damageMultiplier);
    SetFullHealth(std::pow(d, RemoteSettingsManager::enemyShipHealthPowerMultiplier * 1.5f) * 16.0f *
                  healthMultiplier);
}

void EnemyJet::Shoot()
{
    if (!PlayerSight::CanSee(GetTransform()))
    {
        nextShootTime = Now() + prepareShootTime;
        readyToFire = false;
        return;
    }
    // Set again for every shot, so a friendly picked once does not stay the target of the next
    // shot.
    target = LocalPlayer::Transform();
    const AIManager* ai = AIManager::Instance();
    if (ai && !ai->FriendlyAi().empty() && Engine::Random::Range(0, FriendlyTargetOdds) == 0)
    {
        const Destructible* friendly = Utility::IListExtensions::RandomElement(ai->FriendlyAi()).Get();
        target = friendly ? &friendly->GetTransform() : nullptr;
    }
    AIJetCombat::Shoot();
}

void EnemyJet::OnTriggerEnter(Engine::Collider& other)
{
    const Engine::GameObject& object = other.GetGameObject();
    if (!object.CompareTag(CombatTags::PlayerProjectile))
    {
        return;
    }
    // The hit report below stands outside this check: a tagged object without a Projectile deals
    // no damage but still counts.
    if (const Projectile* projectile = object.GetComponent<Projectile>())
    {
        TakeDamage(projectile->damage, false);
        if (Audio::AudioManager* audio = Audio::AudioManager::Instance())
        {
            audio->PlayClipAtPos(Audio::AudioClipName::MissileImpact, GetTransform().Position(),
                                 Audio::AudioChannel::Sfx);
        }
    }
    if (const AIManager* ai = AIManager::Instance())
    {
        ai->ReportMissileHit();
    }
}

void EnemyJet::RemapReferences(const Engine::ReferenceMap& map)
{
    AIJetCombat::RemapReferences(map);
    map.Remap(missileLock);
}

} // namespace Varnel::Combat
