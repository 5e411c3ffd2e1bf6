#pragma once

#include <glm/vec3.hpp>

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "game/combat/Destructible.h"
#include "game/mission/Objective.h"

namespace Varnel::Combat
{
class BossJetLibrary;
}

namespace Varnel::ObjectiveSystem
{

// Boss missions' main objective: it puts bossCount bosses in the sky, one step up the
// boss library for every two points of difficulty above the easiest world, and counts
// each one destroyed.
class BossLevelObjective : public Objective
{
public:
    // Authored.
    Combat::BossJetLibrary* library = nullptr;
    int bossCount = 1;
    // Where the bosses appear, world units; the origin when not authored. Content puts them
    // far ahead, so a boss flies in to meet the jet instead of appearing on top of it.
    glm::vec3 spawnPosition{0.0f};

    void Initialize() override;
    void Update() override { SetProgress(Progress() + 1.0f); }
    void SetProgress(float value) override { SetCountedProgress(value); }
    std::string FullTargetDisplay() const override;
    void Reset() override;

    void HandleBossDeath(Combat::Destructible* destructible);

    // clamp(floor((d - lowest) x 0.5), 0, count - 1): a library shorter than the step asks
    // for gives its last template. -1 for an empty library.
    static int TemplateIndexFor(float difficulty, float lowestDifficulty, int templateCount);

    // The bosses of this mission; an entry reads none once its object is gone.
    const std::vector<Engine::Handle<Combat::Destructible>>& Bosses() const { return m_Bosses; }

private:
    void DropSubscriptions();

    std::vector<Engine::Handle<Combat::Destructible>> m_Bosses;
};

} // namespace Varnel::ObjectiveSystem
