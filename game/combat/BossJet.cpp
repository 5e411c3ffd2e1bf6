/*
 * Runs a boss whose health is a count of its parts. Awake claims the parts before their Start can
 * set their own health, and Start gives them their strength and listens for their deaths, each of
 * which takes one point off the boss. Shoot checks readiness and sight, then leaves the firing to
 * the Burst sequence, which picks a target anew for each shot.
 */
#include "game/combat/BossJet.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/ReferenceMap.h"
#include "game/audio/AudioManager.h"
#include "game/combat/AIManager.h"
#include "game/combat/BossPart.h"
#include "game/combat/CombatDifficulty.h"
#include "game/combat/PlayerSight.h"
#include "game/core/IListExtensions.h"
#include "game/core/LocalPlayer.h"
#include "game/economy/RemoteSettingsManager.h"

namespace Varnel::Combat
{

void BossJet::Awake()
{
    AIJetCombat::Awake();
    for (Destructible* part : parts)
    {
        if (auto* bossPart = dynamic_cast<BossPart*>(part))
        {
            bossPart->SetHealthSetByBoss(true);
        }
    }
}

void BossJet::Start()
{
    AIJetCombat::Start();
    const std::optional<float> difficulty = CombatDifficulty::Active();
    m_Parts.reserve(parts.size());
    for (Destructible* part : parts)
    {
        if (!part)
        {
            continue;
        }
        if (difficulty)
        {
            // At difficulty 1 the power is 1 whatever the remote scale, so a part gets 40 x
            // healthMultiplier.
            part->SetFullHealth(
                std::pow(*difficulty, RemoteSettingsManager::bossShipHealthPowerMultiplier * 1.75f) * 40.0f *
                healthMultiplier);
        }
        part->OnDeath.Add([this](Destructible* dead) { HandleOnPartDeath(dead); }, this);
        m_Parts.emplace_back(part);
    }
    // Only the parts that exist count. With four entries, one of them null, the boss has 3 health
    // and dies with the third part; counting the null would leave it alive with nothing to shoot.
    SetFullHealth(static_cast<float>(m_Parts.size()));
    if (difficulty)
    {
        const float d = *difficulty;
        SetDamage(std::pow(d, RemoteSettingsManager::bossShipDamagePowerMultiplier * 1.5f) * 2.5f *
                  damageMultiplier);
        // d^0.25 as two square roots, exact for the fourth powers the content uses; nearest,
        // halves to even: 2.5 gives 2.
        burstAmount = static_cast<int>(std::nearbyint(std::sqrt(std::sqrt(d)))) * burstAmountMultiplier + 1;
    }
}

void BossJet::HandleOnPartDeath(Destructible* part)
{
    TakeDamage(1.0f, false);
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance())
    {
        audio->PlayClipAtPos(onDeathClip, part ? part->GetTransform().Position() : GetTransform().Position(),
                             Audio::AudioChannel::Sfx);
    }
}

void BossJet::Shoot()
{
    if (!readyToFire)
    {
        return;
    }
    if (!PlayerSight::CanSee(GetTransform()))
    {
        nextShootTime = Now() + UnseenRetry;
        readyToFire = false;
        return;
    }
    // The time to the next burst counts from the start of this one, not from its last shot.
    nextShootTime = Now() + fireRate();
    StartSequence(Burst());
}

Engine::Sequence BossJet::Burst()
{
    // Once started, the burst runs to its end whether or not the player still sees the boss.
    for (int shot = 0;; ++shot)
    {
        // Checked after the wait that follows each shot, so readiness ends one burstRate after the
        // last one: 3 shots at 2 s fire at 0, 2 and 4 s, and the jet stops being ready at 6 s.
        if (shot >= burstAmount)
        {
            readyToFire = false;
            RaiseOnReadyToFire(false);
            co_return;
        }
        target = LocalPlayer::Transform();
        const AIManager* ai = AIManager::Instance();
        // The list must be known to hold something before a random element is taken from it.
        if (ai && !ai->FriendlyAi().empty() && Engine::Random::Range(0, FriendlyTargetOdds) == 0)
        {
            const Destructible* friendly = Utility::IListExtensions::RandomElement(ai->FriendlyAi()).Get();
            // A friend that was destroyed stays listed but its handle reads as none, so the target
            // becomes null.
            target = friendly ? &friendly->GetTransform() : nullptr;
        }
        FireAtTarget();
        co_await Engine::WaitSeconds{burstRate};
    }
}

void BossJet::OnDestroy()
{
    for (const auto& each : m_Parts)
    {
        if (Destructible* part = each.Get())
        {
            part->OnDeath.RemoveOwner(this);
        }
    }
    AIJetCombat::OnDestroy();
}

void BossJet::RemapReferences(const Engine::ReferenceMap& map)
{
    AIJetCombat::RemapReferences(map);
    for (Destructible*& part : parts)
    {
        map.Remap(part);
    }
}

} // namespace Varnel::Combat
