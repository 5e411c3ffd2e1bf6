#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Handle.h"
#include "game/combat/Destructible.h"
#include "game/mission/CombatObjective.h"

namespace Engine
{
class GameObject;
}

namespace Varnel::ObjectiveSystem
{

// Co-op missions: the combat missions' kill count, with friendly escorts that must all
// survive. Each mission starts its escorts from the templates; losing one loses the
// mission (the revive offer opens), and a revive makes the objective winnable again.
class CoopLevelObjective : public CombatObjective
{
public:
    // Authored.
    float enemyCountMultiplier = 1.0f;
    std::vector<const Engine::GameObject*> friendlyTemplates; // roots carrying a helper jet
    // Where each friendly appears, world units; the origin when not authored. Content puts
    // the wingman beside the jet's start rather than inside it.
    glm::vec3 spawnPosition{0.0f};
    bool friendlyDied = false;

    void Initialize() override;
    bool Met() override;
    void Reset() override;

    void HandleFriendlyDeath(Combat::Destructible* destructible);
    void HandleOnGameRevive();

    // The escorts of this mission, in template order; an entry reads none once its object is gone.
    const std::vector<Engine::Handle<Combat::Destructible>>& Friendlies() const { return m_Friendlies; }

private:
    void DropSubscriptions();

    std::vector<Engine::Handle<Combat::Destructible>> m_Friendlies;
};

} // namespace Varnel::ObjectiveSystem
