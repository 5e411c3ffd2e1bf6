/*
 * Publishes the jet to the rest of the scene: waking makes it the instance and registers its
 * transform and ship stats with LocalPlayer, and destruction takes both back. The component
 * getters look up on first use and keep the pointer, and a lookup that found nothing is repeated
 * on the next call.
 */
#include "game/player/Player.h"

#include "engine/core/GameObject.h"
#include "engine/core/ReferenceMap.h"
#include "game/audio/AudioClipPlayer.h"
#include "game/core/LocalPlayer.h"
#include "game/player/PlayerCombatController.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerShipManager.h"

namespace Varnel
{

Player::Player()
{
    ResetShipChanged();
}

// The cached component pointers and the ship event's handlers are not copied, so a copy looks up
// the components of its own object.
Player::Player(const Player& other)
    : Engine::Component(other), shipStats(other.shipStats), m_ClipPlayer(other.m_ClipPlayer)
{
    ResetShipChanged();
}

void Player::Awake()
{
    m_LocalPlayer = this;
    LocalPlayer::Register(&GetTransform());
    if (shipStats)
    {
        LocalPlayer::RegisterShipStats(shipStats);
    }
}

void Player::OnDestroy()
{
    // Another player may have become the instance in its own Awake since, so only the current
    // holder clears it.
    if (m_LocalPlayer == this)
    {
        m_LocalPlayer = nullptr;
    }
    LocalPlayer::Unregister(&GetTransform());
    LocalPlayer::UnregisterShipStats(shipStats);
    ResetShipChanged();
}

PlayerController* Player::Controller()
{
    if (!m_Controller)
    {
        m_Controller = GetComponent<PlayerController>();
    }
    return m_Controller;
}

PlayerCombatController* Player::CombatController()
{
    if (!m_CombatController)
    {
        m_CombatController = GetComponent<PlayerCombatController>();
    }
    return m_CombatController;
}

PlayerShipManager* Player::ShipManager()
{
    if (!m_ShipManager)
    {
        m_ShipManager = GetComponent<PlayerShipManager>();
    }
    return m_ShipManager;
}

PlayerHealth* Player::Health()
{
    if (!m_Health)
    {
        m_Health = GetComponent<PlayerHealth>();
    }
    return m_Health;
}

Engine::GameObject* Player::PlayerShip()
{
    PlayerShipManager* manager = ShipManager();
    return manager ? manager->PlayerShip() : nullptr;
}

void Player::RemapReferences(const Engine::ReferenceMap& map)
{
    map.Remap(m_ClipPlayer);
}

void Player::ResetShipChanged()
{
    OnPlayerShipChanged.Clear();
    OnPlayerShipChanged.Add([](Engine::GameObject*) {});
}

} // namespace Varnel
