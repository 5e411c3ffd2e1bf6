/*
 * Picks one boss template by difficulty, spawns bossCount copies of it and adds one to the
 * progress for each OnDeath they raise. Initialize sets target and progress before it looks for a
 * level manager or library, so the objective counts as initialised even when nothing can be
 * spawned. m_Bosses holds the handles through which DropSubscriptions later unsubscribes, on Reset
 * and before a new spawn.
 */
#include "game/mission/BossLevelObjective.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>
#include <spdlog/fmt/fmt.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/combat/BossJetLibrary.h"
#include "game/mission/LevelObjectives.h"

namespace Varnel::ObjectiveSystem
{

int BossLevelObjective::TemplateIndexFor(float difficulty, float lowestDifficulty, int templateCount)
{
    if (templateCount <= 0)
    {
        return -1;
    }
    // Rounds down, so a half step stays on the lower template: difficulty 6 over a lowest of 1
    // gives floor(2.5) = 2, and a library of two templates then yields index 1. A difficulty below
    // the lowest goes negative and is clamped to 0.
    const int step = static_cast<int>(std::floor((difficulty - lowestDifficulty) * 0.5f));
    return std::clamp(step, 0, templateCount - 1);
}

void BossLevelObjective::Initialize()
{
    m_Target = static_cast<float>(bossCount);
    DropSubscriptions();
    SetProgress(0.0f);
    initialized = true;
    if (!LevelObjectives::HasLevelManager() || !library)
    {
        return;
    }
    const int index = TemplateIndexFor(LevelObjectives::Difficulty(), LevelObjectives::LowestDifficulty(),
                                       static_cast<int>(library->templates.size()));
    const Engine::GameObject* boss =
        index >= 0 ? library->templates[static_cast<std::size_t>(index)] : nullptr;
    if (!boss)
    {
        Engine::Log::Warning("Boss objective '{}' has no boss template to spawn", Id());
        return;
    }
    for (int i = 0; i < bossCount; ++i)
    {
        // Their own flight control takes over from there.
        Engine::GameObject* instance =
            Engine::GameObject::Instantiate(*boss, spawnPosition, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        Combat::Destructible* jet = instance->GetComponent<Combat::Destructible>();
        if (!jet)
        {
            Engine::Log::Warning("Boss template '{}' has no destructible", boss->Name());
            continue;
        }
        // The owner argument lets DropSubscriptions remove this handler without keeping a token.
        jet->OnDeath.Add([this](Combat::Destructible* dead) { HandleBossDeath(dead); }, this);
        m_Bosses.push_back(jet);
    }
}

void BossLevelObjective::HandleBossDeath(Combat::Destructible* /*destructible*/)
{
    Update();
}

std::string BossLevelObjective::FullTargetDisplay() const
{
    return fmt::format("Defeat {0} bosses", TargetDisplay());
}

void BossLevelObjective::Reset()
{
    Objective::Reset();
    DropSubscriptions();
}

void BossLevelObjective::DropSubscriptions()
{
    for (const Engine::Handle<Combat::Destructible>& each : m_Bosses)
    {
        if (Combat::Destructible* jet = each.Get())
        {
            jet->OnDeath.RemoveOwner(this);
        }
    }
    m_Bosses.clear();
}

} // namespace Varnel::ObjectiveSystem
