#pragma once

#include <string>

#include "engine/core/Event.h"

namespace Varnel::ObjectiveSystem
{

// A mission goal as the run, the spawners and the displays see it.
class IObjective
{
public:
    virtual ~IObjective() = default;

    virtual Engine::Event<>& OnObjectiveMet() = 0;
    virtual Engine::Event<>& OnObjectiveFailed() = 0;
    virtual Engine::Event<>& OnObjectiveProgressed() = 0;

    virtual const std::string& Id() const = 0;
    // Initialises the objective first when it was never initialised in this run.
    virtual bool Met() = 0;
    virtual float Progress() const = 0;
    virtual std::string ProgressDisplay() const = 0;
    virtual float Target() const = 0;
    virtual std::string TargetDisplay() const = 0;
    virtual std::string FullTargetDisplay() const = 0;
    // Sprite name of the icon.
    virtual const std::string& Icon() const = 0;
    virtual const std::string& Description() const = 0;

    // Target (when level-dependent), start progress and subscriptions to the mission's sources.
    virtual void Initialize() = 0;
    // One step of the objective's own progress, called by its sources.
    virtual void Update() = 0;
    // Drops the subscribers of the ended mission; progress and target stay.
    virtual void Reset() = 0;
};

} // namespace Varnel::ObjectiveSystem
