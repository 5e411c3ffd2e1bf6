#pragma once

#include <string>

#include "game/mission/Objective.h"

namespace Varnel::ObjectiveSystem
{

// Progress is game seconds since the mission started, one frame time per frame of the
// gameplay manager (nothing while paused); shown as mm:ss.
class TimeObjective : public Objective
{
public:
    void Update() override;
    void SetProgress(float value) override;
    std::string ProgressDisplay() const override;
    std::string TargetDisplay() const override;

protected:
    void FollowFrames();
};

} // namespace Varnel::ObjectiveSystem
