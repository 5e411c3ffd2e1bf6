#pragma once

#include <string>

#include "engine/core/Event.h"
#include "game/mission/Objective.h"

namespace Varnel
{
class PlayerHealth;
}

namespace Varnel::ObjectiveSystem
{

// Keep one of the jet's pools above a fraction of its full value: the progress is the
// lowest fraction seen and never rises again; every update below the target fails it.
class PoolObjective : public Objective
{
public:
    void Initialize() override;
    void Update() override {}
    // Called with (current, full) on every change of the pool.
    void UpdateHealth(float newValue, float baseValue);
    std::string ProgressDisplay() const override;
    std::string TargetDisplay() const override;
    std::string FullTargetDisplay() const override;

protected:
    virtual Engine::Event<float, float>& PoolEvent(PlayerHealth& health) const = 0;
    virtual const char* Sentence() const = 0;

private:
    void SetLowest(float fraction);
};

} // namespace Varnel::ObjectiveSystem
