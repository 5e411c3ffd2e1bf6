#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Varnel::ObjectiveSystem
{

class IObjective;

// Per mission: initialises the level's objectives as it is created and drops their
// subscribers when the mission scene goes.
class ObjectiveManager : public Engine::Component
{
public:
    Engine::Event<> OnUpdateCalled;

    // Null without a level manager.
    IObjective* MainObjective() const;
    // Read once at Awake, so the per-frame score and star checks do not rebuild it.
    const std::vector<IObjective*>& SideObjectives() const { return m_SideObjectives; }

    // Awake: main objective, then each side objective, initialised (with a level manager).
    void Awake() override;
    void Update() override;
    // OnDestroy: every objective reset.
    void OnDestroy() override;

private:
    std::vector<IObjective*> m_SideObjectives;
};

} // namespace Varnel::ObjectiveSystem
