#pragma once

#include "game/mission/PoolObjective.h"

namespace Varnel::ObjectiveSystem
{

// Keep the jet's health above the target fraction for the whole mission.
class HealthObjective : public PoolObjective
{
protected:
    Engine::Event<float, float>& PoolEvent(PlayerHealth& health) const override;
    const char* Sentence() const override { return "Keep your health above {0}"; }
};

} // namespace Varnel::ObjectiveSystem
