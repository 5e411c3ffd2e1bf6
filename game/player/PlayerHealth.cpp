#include "game/player/PlayerHealth.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/audio/AudioClipPlayer.h"
#include "game/economy/RemoteSettingsManager.h"
#include "game/mission/GameplayManager.h"
#include "game/player/Player.h"

namespace Varnel
{

namespace
{
constexpr float DefaultPool = 100.0f;
constexpr float RecoveryShare = 0.5f;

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
    PlayLowHealthWarning(value, m_Health);
    value = std::max(value, 0.0f);
    m_Health = value;
    OnPlayerHealthUpdated.Raise(value, m_BaseHealth);
    if (m_Health <= 0.0f)
    {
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
    if (Crossed(now, before, 0.75f) || Crossed(now, before, 0.5f) || Crossed(now, before, 0.25f))
    {
        PlayClip(lowHealthAudioClip);
    }
}

void PlayerHealth::SetShield(float value)
{
    value = std::max(value, 0.0f);
    if (value == 0.0f && m_Shield != 0.0f)
    {
        PlayClip(depletedShieldAudioClip);
    }
    m_Shield = value;
    OnPlayerShieldUpdated.Raise(value, m_BaseShield);
}

void PlayerHealth::SetBaseHealth(float value)
{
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
    const float damage = isPercent ? amount * m_BaseHealth : amount;
    if (damage > m_Shield)
    {
        const float shieldBefore = m_Shield;
        SetShield(0.0f);
        SetHealth(m_Health - (damage - shieldBefore));
        return;
    }
    SetShield(m_Shield - damage);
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

void PlayerHealth::Start()
{
    if (GameplayManager* gameplay = GameplayManager::Instance())
    {
        m_ReviveToken = gameplay->OnGameRevive.Add([this] { HandleOnGameRevive(); }, this);
    }
    // Ships do not carry stats yet: every jet has the default pools.
    SetBaseHealth(DefaultPool);
    SetBaseShield(DefaultPool);
}

void PlayerHealth::Update()
{
    const float levelTime = static_cast<float>(Engine::Time::TimeSinceLevelLoad());
    if (levelTime <= lastRecoveryTime)
    {
        return;
    }
    lastRecoveryTime = levelTime + recoveryRate;
    RecoveryStep();
}

void PlayerHealth::RecoveryStep()
{
    if (m_Shield >= m_BaseShield)
    {
        return;
    }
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
    else if (!object.CompareTag(enemyProjectileTag))
    {
        return;
    }
    // Enemy projectiles carry their damage once combat exists; until then they only sound.
    PlayClip(Audio::AudioClipName::PlayerMissileImpact);
}

void PlayerHealth::OnDestroy()
{
    if (GameplayManager* gameplay = GameplayManager::Instance())
    {
        gameplay->OnGameRevive.Remove(m_ReviveToken);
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
    OnPlayerHealthUpdated.Clear();
    OnPlayerShieldUpdated.Clear();
    OnPlayerDeath.Clear();
    OnPlayerHealthUpdated.Add([](float, float) {});
    OnPlayerShieldUpdated.Add([](float, float) {});
    OnPlayerDeath.Add([] {});
}

} // namespace Varnel
