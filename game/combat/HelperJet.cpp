/*
 * Runs a friendly jet from the player's ship stats and the mission's lists. Start copies the
 * stats, joins AIManager's friendlies and subscribes to the revive event; Shoot picks an enemy for
 * the base class to fire at; death plays effects, and HandleOnRevive refills the health. The
 * revive event belongs to the mission and can go before the jet, which decides how OnDestroy
 * unsubscribes.
 */
#include "game/combat/HelperJet.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/audio/AudioManager.h"
#include "game/combat/AIManager.h"
#include "game/combat/CombatTags.h"
#include "game/combat/Projectile.h"
#include "game/core/IListExtensions.h"
#include "game/core/LocalPlayer.h"
#include "game/core/MissionEvents.h"
#include "game/stats/ShipStat.h"

namespace Varnel::Combat
{

HelperJet::HelperJet()
{
    projectileId = ProjectileName::FriendlyMissile;
    SetMaxHealth(100.0f);
    SetDamage(1.0f);
}

void HelperJet::Start()
{
    AIJetCombat::Start();
    if (const ShipStatSystem::ShipStat* ship = LocalPlayer::ShipStats())
    {
        // A ship health of 250 with a healthMultiplier of 0.5 gives 125.
        SetFullHealth(ship->Health().Value() * healthMultiplier);
        SetDamage(ship->Damage().Value() * damageMultiplier);
    }
    if (AIManager* ai = AIManager::Instance())
    {
        ai->AddFriendly(this);
    }
    m_ReviveEvent = MissionEvents::OnGameRevive();
    if (m_ReviveEvent)
    {
        m_ReviveEvent->Add([this] { HandleOnRevive(); }, this);
    }
}

void HelperJet::Shoot()
{
    const AIManager* ai = AIManager::Instance();
    if (ai && !ai->EnemyAi().empty())
    {
        const Destructible* enemy = Utility::IListExtensions::RandomElement(ai->EnemyAi()).Get();
        target = enemy ? &enemy->GetTransform() : nullptr;
    }
    AIJetCombat::Shoot();
}

void HelperJet::OnTriggerEnter(Engine::Collider& other)
{
    const Engine::GameObject& object = other.GetGameObject();
    if (!object.CompareTag(CombatTags::EnemyProjectile))
    {
        return;
    }
    if (const Projectile* projectile = object.GetComponent<Projectile>())
    {
        TakeDamage(projectile->damage, false);
    }
}

// Does not call the base handler and leaves the object active, so the jet is still there for a
// later revive.
void HelperJet::HandleOnDeath(Destructible* /*des*/)
{
    StopAllSequences();
    m_Explosion.Release(jetExplosionParticleSystem, *this, ExplosionTime, true);
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance())
    {
        audio->PlayClipAtPos(onDeathClip, GetTransform().Position(), Audio::AudioChannel::Sfx);
    }
}

void HelperJet::HandleOnRevive()
{
    ResetHealth();
}

void HelperJet::OnDestroy()
{
    // The mission run may be gone first; then its event was emptied with it.
    Engine::Event<>* revive = MissionEvents::OnGameRevive();
    // Unsubscribes only if the current event is the one joined in Start. m_ReviveEvent may point
    // to an event that no longer exists, so it is compared but not dereferenced.
    if (revive && revive == m_ReviveEvent)
    {
        revive->RemoveOwner(this);
    }
    m_ReviveEvent = nullptr;
    AIJetCombat::OnDestroy();
}

} // namespace Varnel::Combat
