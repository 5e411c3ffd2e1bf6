#pragma once

#include <utility>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/audio/AudioClipName.h"
#include "game/combat/Destructible.h"
#include "game/combat/ITargetSight.h"
#include "game/combat/ProjectileName.h"
#include "game/combat/ProjectileSpawner.h"

namespace Engine
{
class Camera;
class Image;
class Transform;
} // namespace Engine

namespace Varnel
{
class InputController;
class Player;
namespace ShipStatSystem
{
class ShipStat;
}

// The jet's weapons: ten times a second it looks for an enemy ahead of the jet, inside a
// distance window and a rectangle of the screen, and locks on to it; a tap launches one
// homing missile at the locked enemy. Missiles are not counted: the only limit is how
// many player missiles the projectile pool has free.
class PlayerCombatController : public Engine::Component, public Combat::ITargetSight
{
public:
    PlayerCombatController();
    PlayerCombatController(const PlayerCombatController& other);

    // The number of free player missiles, whenever it changes. Starts with one empty handler.
    Engine::Event<int> OnPlayerMissilesUpdated;
    // A tap launched a missile (a tap that launches nothing is not a shot).
    Engine::Event<> OnPlayerMissileFired;

    // Authored.
    float firePower = 1.0f;                // the ship's Damage; a missile deals firePower x 10
    float targetCheckFrequency = 0.1f;     // seconds of game time between two searches
    Engine::Transform* topRight = nullptr; // their screen points are the targeting rectangle
    Engine::Transform* bottomLeft = nullptr;
    std::pair<float, float> minMaxShootingRange{3.0f, 35.0f}; // ahead of the jet along z, bounds included
    Engine::Image* targetBorders = nullptr;                   // frames the rectangle; may be none
    Engine::Color targetInFocusColor = Engine::Color::Red();
    Engine::Color targetNotInFocusColor = Engine::Color::White();
    Combat::ProjectileName projectileId = Combat::ProjectileName::PlayerMissile;
    Engine::Camera* mainCamera = nullptr; // the scene's main camera, found at start

    static constexpr float DamagePerFirePower = 10.0f;
    static constexpr float SeekMinRange = 1.5f; // world units

    // The locked enemy; none when nothing is locked or it was destroyed.
    Combat::Destructible* CurrentTarget() const { return m_CurrentTarget.Get(); }
    bool HasValidTarget() const { return CurrentTarget() != nullptr; }
    // Free player missiles at the last count; -1 before the first.
    int FreeMissiles() const { return m_FreeMissiles; }

    // More than the minimum range ahead (strictly) and inside the camera's view; the
    // maximum range does not matter. Enemies fire only at a player who can see them.
    bool CanSee(const Engine::Transform& target) const override;

    // One completed tap (or fire key) anywhere on the screen.
    void HandleOnDoubleTapScreen();
    // firePower <- the ship's Damage; none keeps the default 1.
    void ApplyShipStats(const ShipStatSystem::ShipStat* stats);
    // One pass of the search, as the timed search runs it.
    void SearchTarget();

    // Start: every object of the scene has awoken; tap, ship and camera found, the
    // player's sight registered, the search started.
    void Start() override;
    // OnDestroy: subscriptions end, the sight is withdrawn, the events are reset.
    void OnDestroy() override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    // Through the jet's clip player on the Sfx channel, without fade-in.
    virtual void PlayClip(Audio::AudioClipName clip);

private:
    Engine::Sequence SearchTargets();
    void Lock(Combat::Destructible& enemy);
    void ReleaseTarget();
    void CountFreeMissiles();
    Combat::ProjectileSpawner* Spawner() const { return m_Spawner.Get(); }
    void ResetEvents();

    Engine::Handle<Combat::Destructible> m_CurrentTarget;
    Engine::Handle<Combat::ProjectileSpawner> m_Spawner;
    Engine::Handle<InputController> m_Input;
    Engine::Handle<Player> m_Player;
    int m_FreeMissiles = -1;
    bool m_SightRegistered = false;
};

} // namespace Varnel
