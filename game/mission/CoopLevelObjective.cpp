/*
 * Adds escorts to the kill count: Initialize sets the target, spawns one escort per non-null
 * template and leaves the kill subscription to InitializeCombat. An escort's death sets
 * friendlyDied, which makes Met false whatever the kill count, and a revive clears it. The escort
 * handles are kept so that their death handlers can be removed on Reset or before a new spawn.
 */
#include "game/mission/CoopLevelObjective.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/mission/GameplayManager.h"
#include "game/mission/LevelObjectives.h"

namespace Varnel::ObjectiveSystem
{

void CoopLevelObjective::Initialize()
{
    if (LevelObjectives::HasLevelManager())
    {
        m_Target = TargetFor(enemyCountMultiplier, LevelObjectives::Difficulty());
    }
    friendlyDied = false;
    // Escorts of an earlier initialisation stop reporting here, so their deaths cannot lose the
    // new attempt.
    DropSubscriptions();
    for (const Engine::GameObject* friendly : friendlyTemplates)
    {
        if (!friendly)
        {
            continue;
        }
        // Their own flight control takes over from there.
        Engine::GameObject* instance =
            Engine::GameObject::Instantiate(*friendly, spawnPosition, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        Combat::Destructible* escort = instance->GetComponent<Combat::Destructible>();
        if (!escort)
        {
            Engine::Log::Warning("Co-op friendly '{}' has no destructible", friendly->Name());
            continue;
        }
        escort->OnDeath.Add([this](Combat::Destructible* dead) { HandleFriendlyDeath(dead); }, this);
        m_Friendlies.push_back(escort);
    }
    if (GameplayManager* gameplay = GameplayManager::Instance())
    {
        // Removing first keeps a single revive handler for this objective when Initialize runs
        // again.
        gameplay->OnGameRevive.RemoveOwner(this);
        gameplay->OnGameRevive.Add([this] { HandleOnGameRevive(); }, this);
    }
    InitializeCombat();
}

bool CoopLevelObjective::Met()
{
    // A query before setup runs the whole setup, escort spawning included, so asking can change
    // the scene.
    if (!initialized)
    {
        Initialize();
    }
    return m_Progress >= m_Target && !friendlyDied;
}

void CoopLevelObjective::Reset()
{
    Objective::Reset();
    DropSubscriptions();
}

void CoopLevelObjective::HandleFriendlyDeath(Combat::Destructible* /*destructible*/)
{
    // Set before Lose, because a handler of OnLoseGame that asks Met must already get false.
    friendlyDied = true;
    if (GameplayManager* gameplay = GameplayManager::Instance())
    {
        gameplay->Lose();
    }
}

void CoopLevelObjective::HandleOnGameRevive()
{
    // The escorts restore themselves on the same revive.
    friendlyDied = false;
}

void CoopLevelObjective::DropSubscriptions()
{
    for (const Engine::Handle<Combat::Destructible>& each : m_Friendlies)
    {
        if (Combat::Destructible* escort = each.Get())
        {
            escort->OnDeath.RemoveOwner(this);
        }
    }
    m_Friendlies.clear();
}

} // namespace Varnel::ObjectiveSystem
