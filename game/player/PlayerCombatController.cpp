/*
 * Runs the jet's lock-on and missile fire. Start subscribes to the tap and ship events, registers
 * this object as the player's sight and starts a sequence that searches, waits and searches again.
 * A tap fires at whatever the last search left locked. While the mission runs, the lock changes
 * only through Lock and ReleaseTarget, which keep the enemy's current-target flag in step with the
 * handle.
 */
#include "game/player/PlayerCombatController.h"

#include "engine/core/GameObject.h"
#include "engine/core/ReferenceMap.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/audio/AudioClipPlayer.h"
#include "game/combat/AIManager.h"
#include "game/combat/PlayerSight.h"
#include "game/combat/Projectile.h"
#include "game/combat/SpawnManager.h"
#include "game/core/GameManager.h"
#include "game/core/LocalPlayer.h"
#include "game/player/InputController.h"
#include "game/player/Player.h"
#include "game/stats/ShipStat.h"

namespace Varnel
{

PlayerCombatController::PlayerCombatController()
{
    ResetEvents();
}

// Only authored values are copied. The lock, the camera and the handles stay empty until the
// copy's own Start, and its missile count begins at -1 again.
PlayerCombatController::PlayerCombatController(const PlayerCombatController& other)
    : Engine::Component(other), firePower(other.firePower), targetCheckFrequency(other.targetCheckFrequency),
      topRight(other.topRight), bottomLeft(other.bottomLeft), minMaxShootingRange(other.minMaxShootingRange),
      targetBorders(other.targetBorders), targetInFocusColor(other.targetInFocusColor),
      targetNotInFocusColor(other.targetNotInFocusColor), projectileId(other.projectileId)
{
    ResetEvents();
}

void PlayerCombatController::Start()
{
    if (InputController* input = InputController::Instance())
    {
        m_Input = input;
        input->OnDoubleTapScreen.Add([this](const Engine::GestureRecognizer&) { HandleOnDoubleTapScreen(); },
                                     this);
    }
    // Applied once directly, because the subscription below reports only later ship changes. The
    // handler ignores the model it is given and reads the registered stats again.
    ApplyShipStats(LocalPlayer::ShipStats());
    if (Player* player = Player::Instance())
    {
        m_Player = player;
        player->OnPlayerShipChanged.Add(
            [this](Engine::GameObject*) { ApplyShipStats(LocalPlayer::ShipStats()); }, this);
    }
    mainCamera = Engine::Camera::Main();
    if (Combat::SpawnManager* spawns = Combat::SpawnManager::Instance())
    {
        m_Spawner = spawns->ProjectileSpawnerInstance();
    }
    Combat::PlayerSight::Register(this);
    m_SightRegistered = true;
    StartSequence(SearchTargets());
}

void PlayerCombatController::OnDestroy()
{
    // The input and the player are held by handles, which give null once the object is destroyed,
    // so the scene may tear them down before or after this component.
    if (InputController* input = m_Input.Get())
    {
        input->OnDoubleTapScreen.RemoveOwner(this);
    }
    if (Player* player = m_Player.Get())
    {
        player->OnPlayerShipChanged.RemoveOwner(this);
    }
    // The flag is set only in Start, so a component destroyed before it started withdraws nothing.
    if (m_SightRegistered)
    {
        Combat::PlayerSight::Unregister(this);
        m_SightRegistered = false;
    }
    // The mission is going with all its enemies: forget the lock without animating it.
    m_CurrentTarget.Reset();
    ResetEvents();
}

void PlayerCombatController::RemapReferences(const Engine::ReferenceMap& map)
{
    map.Remap(topRight);
    map.Remap(bottomLeft);
    map.Remap(targetBorders);
}

void PlayerCombatController::ApplyShipStats(const ShipStatSystem::ShipStat* stats)
{
    if (stats)
    {
        firePower = stats->Damage().Value();
    }
}

bool PlayerCombatController::CanSee(const Engine::Transform& target) const
{
    if (!mainCamera)
    {
        return false;
    }
    const glm::vec3 position = target.Position();
    // Distance is judged here because the viewport test below looks at x and y alone. With the
    // default minimum of 3 and the jet at z 100, a target at z 103 is not seen, though
    // SearchTarget would accept it.
    if (position.z - GetTransform().Position().z <= minMaxShootingRange.first)
    {
        return false;
    }
    const glm::vec3 viewport = mainCamera->WorldToViewportPoint(position);
    return viewport.x >= 0.0f && viewport.x <= 1.0f && viewport.y >= 0.0f && viewport.y <= 1.0f;
}

Engine::Sequence PlayerCombatController::SearchTargets()
{
    for (;;)
    {
        // Searching before the wait spares the first pass a delay of one interval.
        SearchTarget();
        co_await Engine::WaitSeconds{targetCheckFrequency};
    }
}

void PlayerCombatController::SearchTarget()
{
    // Counted ahead of the early returns, so missiles that came back to the pool are reported even
    // when the game is paused or no enemies are left.
    CountFreeMissiles();
    // While the game is paused the lock is frozen.
    if (GameManager::GamePaused())
    {
        return;
    }
    Combat::AIManager* ai = Combat::AIManager::Instance();
    if (!ai || ai->EnemyAi().empty())
    {
        ReleaseTarget();
        if (targetBorders)
        {
            // An empty enemy list gives the frame the clear colour; targetNotInFocusColor is for a
            // pass that has enemies listed but none locked.
            targetBorders->color = Engine::Color::Clear();
        }
        return;
    }
    if (bottomLeft && topRight && mainCamera)
    {
        // Both corners are projected anew on each pass, so the rectangle follows the camera and
        // the corner transforms as they move.
        const glm::vec3 corner0 = mainCamera->WorldToScreenPoint(bottomLeft->Position());
        const glm::vec3 corner1 = mainCamera->WorldToScreenPoint(topRight->Position());
        const float jetZ = GetTransform().Position().z;
        for (const Engine::Handle<Combat::Destructible>& entry : ai->EnemyAi())
        {
            Combat::Destructible* enemy = entry.Get();
            if (!enemy)
            {
                continue;
            }
            const bool isCurrent = enemy == CurrentTarget();
            // Tested before the distance window, so a dead or inactive target is released even
            // when it lies outside that window.
            if (enemy->IsDead() || !enemy->GetGameObject().ActiveInHierarchy())
            {
                if (isCurrent)
                {
                    ReleaseTarget();
                }
                continue;
            }
            const glm::vec3 position = enemy->GetTransform().Position();
            // With the default range of 3 to 35 and the jet at z 100, enemies from z 103 to z 135
            // go on to the rectangle test.
            const float ahead = position.z - jetZ;
            // Outside the window nothing changes: a lock that falls behind is kept.
            if (ahead < minMaxShootingRange.first || ahead > minMaxShootingRange.second)
            {
                continue;
            }
            const glm::vec3 point = mainCamera->WorldToScreenPoint(position);
            const bool inside =
                corner0.x <= point.x && point.x <= corner1.x && corner0.y <= point.y && point.y <= corner1.y;
            if (inside)
            {
                // The first enemy locked stays locked while it is valid.
                if (!CurrentTarget())
                {
                    Lock(*enemy);
                }
            }
            else if (isCurrent)
            {
                // An enemy further on in the list can be locked in this same pass. One that was
                // visited earlier, while the old lock still held, has to wait for the next pass.
                ReleaseTarget();
            }
        }
    }
    if (targetBorders)
    {
        // Set after the loop, so the colour shows a lock gained or lost in this pass.
        targetBorders->color = HasValidTarget() ? targetInFocusColor : targetNotInFocusColor;
    }
}

void PlayerCombatController::HandleOnDoubleTapScreen()
{
    // A tap on a paused screen (briefing, pause panel, revive offer) is not a shot.
    if (GameManager::GamePaused())
    {
        return;
    }
    if (Combat::Destructible* target = CurrentTarget())
    {
        // The target may have died since the last search, so it is checked again. A stale lock is
        // released and the tap ends in the same sound as a tap without a target.
        if (!target->IsDead() && target->GetGameObject().ActiveInHierarchy())
        {
            Combat::ProjectileSpawner* spawner = Spawner();
            Combat::Projectile* missile = spawner ? spawner->GetProjectileToFire(projectileId) : nullptr;
            if (!missile)
            {
                return; // every missile is in the air: nothing happens, not even a sound
            }
            // Set before Fire, so the missile already carries its damage when it leaves. A
            // firePower of 2.5 gives 25.
            missile->damage = firePower * DamagePerFirePower;
            missile->Fire(GetTransform().Position(), target->GetTransform(), true, SeekMinRange);
            OnPlayerMissileFired.Raise();
            // Listeners learn of the spent missile at once instead of at the next search.
            CountFreeMissiles();
            return;
        }
        ReleaseTarget();
    }
    PlayClip(Audio::AudioClipName::OutOfMissiles);
}

void PlayerCombatController::Lock(Combat::Destructible& enemy)
{
    m_CurrentTarget = &enemy;
    enemy.SetIsCurrentTarget(true);
}

void PlayerCombatController::ReleaseTarget()
{
    // A destroyed enemy gives null here and has no flag to clear. Calling this without a lock is
    // harmless for the same reason.
    if (Combat::Destructible* target = m_CurrentTarget.Get())
    {
        target->SetIsCurrentTarget(false);
    }
    m_CurrentTarget.Reset();
}

void PlayerCombatController::CountFreeMissiles()
{
    const Combat::ProjectileSpawner* spawner = Spawner();
    // No spawner counts as zero free missiles. As the stored count starts at -1, the first call
    // raises the event even when the result is 0.
    const int free = spawner ? spawner->FreeCount(projectileId) : 0;
    if (free == m_FreeMissiles)
    {
        return;
    }
    m_FreeMissiles = free;
    OnPlayerMissilesUpdated.Raise(free);
}

void PlayerCombatController::PlayClip(Audio::AudioClipName clip)
{
    Player* player = Player::Instance();
    if (Audio::AudioClipPlayer* clipPlayer = player ? player->MiscClipPlayer() : nullptr)
    {
        clipPlayer->Play(clip, Audio::AudioChannel::Sfx, false);
    }
}

void PlayerCombatController::ResetEvents()
{
    OnPlayerMissilesUpdated.Clear();
    OnPlayerMissilesUpdated.Add([](int) {});
    OnPlayerMissileFired.Clear();
}

} // namespace Varnel
