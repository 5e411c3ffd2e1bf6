#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/audio/AudioClipName.h"

namespace Varnel
{
class Player;
namespace ShipStatSystem
{
class ShipStat;
}

// The jet's two pools of hit points: the shield takes damage first and recovers by
// itself; the health only drops and comes back only with a revive. Health 0 is death.
class PlayerHealth : public Engine::Component
{
public:
    PlayerHealth();
    PlayerHealth(const PlayerHealth& other);

    // (current, full) after every change.
    Engine::Event<float, float> OnPlayerHealthUpdated;
    Engine::Event<float, float> OnPlayerShieldUpdated;
    Engine::Event<> OnPlayerDeath;

    // Authored.
    std::string obstacleTag = "Obstacle";
    std::string poleTag = "Pole";
    std::string enemyProjectileTag = "Enemy projectile";
    Audio::AudioClipName fullShieldAudioClip = Audio::AudioClipName::PlayerShieldFull;
    Audio::AudioClipName depletedShieldAudioClip = Audio::AudioClipName::PlayerShieldDepleted;
    Audio::AudioClipName lowHealthAudioClip = Audio::AudioClipName::PlayerHealthLow;
    float recoveryRate = 1.0f;     // seconds between two recovery steps
    float lastRecoveryTime = 0.0f; // level time of the next recovery step
    float recoveryAmount = 5.0f;   // shield per second before the factor 0.5; the ship's Energy

    float Health() const { return m_Health; }
    float BaseHealth() const { return m_BaseHealth; }
    float Shield() const { return m_Shield; }
    float BaseShield() const { return m_BaseShield; }
    // With their sounds and events; the free-revive booster writes them directly.
    void SetHealth(float value);
    void SetShield(float value);
    // Each stores the full value and then fills the pool to it.
    void SetBaseHealth(float value);
    void SetBaseShield(float value);

    // A percentage is always a share of the full health.
    void TakeDamage(float amount, bool isPercent, bool affectsBoth);
    void HandleOnGameRevive();
    // The ship's Health and Shield become the full pools (both refilled), its Energy the
    // recovery; none keeps the default pools of 100.
    void ApplyShipStats(const ShipStatSystem::ShipStat* stats);

    // Start: revive subscription, then full pools from the flown ship's stats.
    void Start() override;
    // Update: one shield recovery step per recoveryRate seconds of level time.
    void Update() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    // OnDestroy: events back to one empty handler; revive and ship subscriptions end.
    void OnDestroy() override;

    static constexpr float ObstacleDamage = 0.12f;
    static constexpr float PoleDamage = 0.06f;

protected:
    // Through the jet's clip player on the Sfx channel, without fade-in.
    virtual void PlayClip(Audio::AudioClipName clip);

private:
    void ResetEvents();
    void RecoveryStep();
    void PlayLowHealthWarning(float newValue, float oldValue);

    float m_Health = 0.0f;
    float m_BaseHealth = 0.0f;
    float m_Shield = 0.0f;
    float m_BaseShield = 0.0f;
    Engine::Event<>* m_ReviveSource = nullptr; // the run that was running at start
    Engine::Handle<Player> m_Player;
};

} // namespace Varnel
