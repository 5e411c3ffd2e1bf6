#pragma once

#include "game/mission/PoolObjective.h"

namespace Varnel::ObjectiveSystem
{

// Keep the jet's shield above the target fraction for the whole mission.
class ShieldObjective : public PoolObjective
{
protected:
    Engine::Event<float, float>& PoolEvent(PlayerHealth& health) const override;
    const char* Sentence() const override { return "Keep your shield above {0}"; }
};

} // namespace Varnel::ObjectiveSystem
