#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Engine
{
class GameObject;
}

namespace Varnel
{

namespace ObjectiveSystem
{
class ObjectiveCompleteDisplay;
}

// Opens on the win with the results of the mission's objectives.
class LevelCompletedPanel : public Engine::Component
{
public:
    Engine::GameObject* gameCompletePanel = nullptr;
    ObjectiveSystem::ObjectiveCompleteDisplay* mainObjectiveDisplay = nullptr;
    std::vector<ObjectiveSystem::ObjectiveCompleteDisplay*> sideObjectiveDisplays;

    // Start: follows the mission's completion.
    void Start() override;
    void HandleOnLevelCompleted();
    void RemapReferences(const Engine::ReferenceMap& map) override;
};

} // namespace Varnel
