#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Engine
{
class GameObject;
}

namespace Varnel
{

namespace Audio
{
class AudioClipPlayer;
}
class PlayerController;
class PlayerShipManager;
class PlayerHealth;
class PlayerCombatController;
namespace ShipStatSystem
{
class ShipStat;
}

// The access point to the player's jet in a mission scene: every other system reaches the
// jet's parts through Instance.
class Player : public Engine::Component
{
public:
    // The jet of the current scene; null when the scene has none.
    static Player* Instance() { return m_LocalPlayer; }

    Player();
    Player(const Player& other);

    // Authored: the stats of the ship flown (speed aside); none keeps every part's defaults.
    const ShipStatSystem::ShipStat* shipStats = nullptr;

    // Awake: becomes Instance and registers the jet's transform and ship stats as the local player.
    void Awake() override;
    // OnDestroy: Instance and the local player cleared; the ship event back to one empty handler.
    void OnDestroy() override;

    // Nothing raises it yet; the argument is the new ship model.
    Engine::Event<Engine::GameObject*> OnPlayerShipChanged;

    // Each getter looks its component up on this object when none is cached.
    PlayerController* Controller();
    PlayerCombatController* CombatController();
    void SetCombatController(PlayerCombatController* controller) { m_CombatController = controller; }
    PlayerShipManager* ShipManager();
    void SetShipManager(PlayerShipManager* manager) { m_ShipManager = manager; }
    PlayerHealth* Health();
    void SetHealth(PlayerHealth* health) { m_Health = health; }

    // Every one-shot sound of the jet plays through it on the Sfx channel; may be null.
    Audio::AudioClipPlayer* MiscClipPlayer() const { return m_ClipPlayer; }
    void SetMiscClipPlayer(Audio::AudioClipPlayer* player) { m_ClipPlayer = player; }

    // The ship model under the jet, created on first read; null without a ship manager.
    Engine::GameObject* PlayerShip();

    void RemapReferences(const Engine::ReferenceMap& map) override;

private:
    void ResetShipChanged();

    PlayerController* m_Controller = nullptr;
    PlayerCombatController* m_CombatController = nullptr;
    PlayerShipManager* m_ShipManager = nullptr;
    PlayerHealth* m_Health = nullptr;
    Audio::AudioClipPlayer* m_ClipPlayer = nullptr;
    inline static Player* m_LocalPlayer = nullptr;
};

} // namespace Varnel
