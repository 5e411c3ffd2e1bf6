/*
 * Keeps the jet's shield and health, with damage draining the shield first and the excess reaching
 * health. Changes go through SetHealth and SetShield, which stop at zero, play the warning sounds
 * and raise the update events with the new value and its base. Start fills both pools from the
 * ship stats, a revive or full repair refills them, and Update restores the shield in timed steps.
 */
#include "game/player/PlayerHealth.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/audio/AudioClipPlayer.h"
#include "game/combat/Projectile.h"
#include "game/core/LocalPlayer.h"
#include "game/core/MissionEvents.h"
#include "game/economy/RemoteSettingsManager.h"
#include "game/player/Player.h"
#include "game/stats/ShipStat.h"

namespace Varnel
{

namespace
{
constexpr float DefaultPool = 100.0f;
constexpr float RecoveryShare = 0.5f;

// True only on the way down: from 0.8 to 0.75 crosses 0.75, while from 0.75 to 0.7 does not, and
// healing crosses nothing.
bool Crossed(float newShare, float oldShare, float threshold)
{
    return newShare <= threshold && oldShare > threshold;
}
} // namespace

PlayerHealth::PlayerHealth()
{
    ResetEvents();
}

PlayerHealth::PlayerHealth(const PlayerHealth& other)
    : Engine::Component(other), obstacleTag(other.obstacleTag), poleTag(other.poleTag),
      enemyProjectileTag(other.enemyProjectileTag), fullShieldAudioClip(other.fullShieldAudioClip),
      depletedShieldAudioClip(other.depletedShieldAudioClip), lowHealthAudioClip(other.lowHealthAudioClip),
      recoveryRate(other.recoveryRate), recoveryAmount(other.recoveryAmount)
{
    ResetEvents();
}

void PlayerHealth::SetHealth(float value)
{
    // Must run before m_Health is overwritten, since it compares the old value with the new one.
    PlayLowHealthWarning(value, m_Health);
    value = std::max(value, 0.0f);
    m_Health = value;
    OnPlayerHealthUpdated.Raise(value, m_BaseHealth);
    if (m_Health <= 0.0f)
    {
        // Raised after the update event, so health listeners have already seen the zero.
        OnPlayerDeath.Raise();
    }
}

void PlayerHealth::PlayLowHealthWarning(float newValue, float oldValue)
{
    if (m_BaseHealth <= 0.0f)
    {
        return;
    }
    const float now = newValue / m_BaseHealth;
    const float before = oldValue / m_BaseHealth;
    // One hit from 80% to 20% passes all three thresholds but plays the clip once.
    if (Crossed(now, before, 0.75f) || Crossed(now, before, 0.5f) || Crossed(now, before, 0.25f))
    {
        PlayClip(lowHealthAudioClip);
    }
}

void PlayerHealth::SetShield(float value)
{
    value = std::max(value, 0.0f);
    // Only the step from some shield to none makes the sound; further hits on an empty shield do
    // not repeat it.
    if (value == 0.0f && m_Shield != 0.0f)
    {
        PlayClip(depletedShieldAudioClip);
    }
    m_Shield = value;
    OnPlayerShieldUpdated.Raise(value, m_BaseShield);
}

void PlayerHealth::SetBaseHealth(float value)
{
    // The base goes first because SetHealth passes it to listeners and divides by it for the low
    // health warning.
    m_BaseHealth = value;
    SetHealth(value);
}

void PlayerHealth::SetBaseShield(float value)
{
    m_BaseShield = value;
    SetShield(value);
}

void PlayerHealth::TakeDamage(float amount, bool isPercent, bool affectsBoth)
{
    // A percentage is a fraction of base health, even when the shield absorbs it: 0.25 with a base
    // of 200 is 50 points.
    const float damage = isPercent ? amount * m_BaseHealth : amount;
    // With shield 30 and health 100, a hit of 50 empties the shield and leaves health at 80. A hit
    // of exactly 30 takes the path below and leaves health alone unless affectsBoth is set.
    if (damage > m_Shield)
    {
        const float shieldBefore = m_Shield;
        SetShield(0.0f);
        SetHealth(m_Health - (damage - shieldBefore));
        return;
    }
    SetShield(m_Shield - damage);
    // Here the shield has absorbed the whole hit, and health loses the same full amount on top.
    if (affectsBoth)
    {
        SetHealth(m_Health - damage);
    }
}

void PlayerHealth::HandleOnGameRevive()
{
    SetHealth(m_BaseHealth);
    SetShield(m_BaseShield);
}

void PlayerHealth::ApplyShipStats(const ShipStatSystem::ShipStat* stats)
{
    // Without stats both pools get the default size and recoveryAmount keeps its present value.
    if (!stats)
    {
        SetBaseHealth(DefaultPool);
        SetBaseShield(DefaultPool);
        return;
    }
    SetBaseHealth(stats->Health().Value());
    SetBaseShield(stats->Shield().Value());
    recoveryAmount = stats->Energy().Value();
}

void PlayerHealth::Start()
{
    m_ReviveSource = MissionEvents::OnGameRevive();
    if (m_ReviveSource)
    {
        m_ReviveSource->Add([this] { HandleOnGameRevive(); }, this);
    }
    ApplyShipStats(LocalPlayer::ShipStats());
    // A booster's full repair is a revive's: both pools back to their bases.
    LocalPlayer::OnRepairToFullRequested.Add([this] { HandleOnGameRevive(); }, this);
    // Another ship under the jet brings its own stats (full pools again).
    if (Player* player = Player::Instance())
    {
        m_Player = player;
        player->OnPlayerShipChanged.Add(
            [this](Engine::GameObject*) { ApplyShipStats(LocalPlayer::ShipStats()); }, this);
    }
}

void PlayerHealth::Update()
{
    const float levelTime = static_cast<float>(Engine::Time::TimeSinceLevelLoad());
    if (levelTime <= lastRecoveryTime)
    {
        return;
    }
    // Despite its name, the field holds the time after which the next step is due: a step at 12 s
    // with a recoveryRate of 0.5 sets 12.5. A long frame still gives a single step.
    lastRecoveryTime = levelTime + recoveryRate;
    RecoveryStep();
}

void PlayerHealth::RecoveryStep()
{
    // Leaving here when the shield is full keeps the full-shield clip below to the one step that
    // fills it.
    if (m_Shield >= m_BaseShield)
    {
        return;
    }
    // Multiplying by the interval makes recoveryAmount a rate per second: 10 with an interval of
    // 0.5 and a multiplier of 1 gives 2.5 per step, about 5 a second.
    const float gain =
        recoveryAmount * recoveryRate * RecoveryShare * RemoteSettingsManager::shieldRecoveryMultiplier;
    SetShield(std::clamp(m_Shield + gain, 0.0f, m_BaseShield));
    if (m_Shield >= m_BaseShield)
    {
        PlayClip(fullShieldAudioClip);
    }
}

void PlayerHealth::OnTriggerEnter(Engine::Collider& other)
{
    const Engine::GameObject& object = other.GetGameObject();
    if (object.CompareTag(obstacleTag))
    {
        TakeDamage(ObstacleDamage, true, false);
    }
    else if (object.CompareTag(poleTag))
    {
        TakeDamage(PoleDamage, true, false);
    }
    else if (object.CompareTag(enemyProjectileTag))
    {
        // Something tagged as a missile without being one only makes the impact sound.
        if (const Combat::Projectile* projectile = object.GetComponent<Combat::Projectile>())
        {
            TakeDamage(projectile->damage, false, false);
        }
    }
    else
    {
        // Contacts with other tags end here, without damage or the impact sound.
        return;
    }
    PlayClip(Audio::AudioClipName::PlayerMissileImpact);
}

void PlayerHealth::OnDestroy()
{
    // The run registers its event only while it exists; a run removed first took it away.
    if (m_ReviveSource && m_ReviveSource == MissionEvents::OnGameRevive())
    {
        m_ReviveSource->RemoveOwner(this);
    }
    m_ReviveSource = nullptr;
    // This event belongs to LocalPlayer itself and outlives the component, so a handler left
    // behind would call into a destroyed object.
    LocalPlayer::OnRepairToFullRequested.RemoveOwner(this);
    if (Player* player = m_Player.Get())
    {
        player->OnPlayerShipChanged.RemoveOwner(this);
    }
    ResetEvents();
}

void PlayerHealth::PlayClip(Audio::AudioClipName clip)
{
    Player* player = Player::Instance();
    Audio::AudioClipPlayer* clipPlayer = player ? player->MiscClipPlayer() : nullptr;
    if (clipPlayer)
    {
        clipPlayer->Play(clip, Audio::AudioChannel::Sfx, false);
    }
}

void PlayerHealth::ResetEvents()
{
    // Clearing drops the handlers of every subscriber, then each event gets one empty handler
    // back.
    OnPlayerHealthUpdated.Clear();
    OnPlayerShieldUpdated.Clear();
    OnPlayerDeath.Clear();
    OnPlayerHealthUpdated.Add([](float, float) {});
    OnPlayerShieldUpdated.Add([](float, float) {});
    OnPlayerDeath.Add([] {});
}

} // namespace Varnel
