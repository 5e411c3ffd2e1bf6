#pragma once

#include <string>

#include "game/levels/IPlayerTriggerEnterListener.h"
#include "game/mission/Objective.h"

namespace Varnel::ObjectiveSystem
{

// Counts course pieces passed: one unit ("nmi") per midpoint trigger the jet touches.
class ExploreObjective : public Objective, public IPlayerTriggerEnterListener
{
public:
    std::string scenePieceMidpointTag = "Scene Piece Midpoint";

    void Initialize() override;
    void Update() override { SetProgress(Progress() + 1.0f); }
    void SetProgress(float value) override { SetCountedProgress(value); }
    std::string ProgressDisplay() const override;
    std::string TargetDisplay() const override;
    std::string FullTargetDisplay() const override;
    void HandleOnPlayerTriggerEnter(const std::string& otherTag) override;

protected:
    // Listener entry, start progress 0, initialised.
    void InitializeExplore();
};

} // namespace Varnel::ObjectiveSystem
