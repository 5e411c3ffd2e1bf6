#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace Engine
{
class GameObject;
class Text;
} // namespace Engine

namespace Varnel
{

namespace ObjectiveSystem
{
class ObjectiveTargetDisplay;
}

// The mission briefing: the objectives and the booster countdown, with the game paused
// until the player resumes.
class StartGameScreen : public Engine::Component
{
public:
    ObjectiveSystem::ObjectiveTargetDisplay* mainObjectiveDisplay = nullptr;
    std::vector<ObjectiveSystem::ObjectiveTargetDisplay*> sideObjectiveDisplays;
    // Shown over the side objectives' list while the level has any.
    Engine::GameObject* sideObjectivesHeading = nullptr;
    Engine::Text* mainObjectiveDescription = nullptr;
    Engine::Text* boosterResetTime = nullptr;

    // Start: every object of the mission has awoken; the objectives exist.
    void Start() override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

    // The booster line for `secondsLeft` seconds until the prices reset.
    static std::string BoosterText(float secondsLeft);

private:
    Engine::Sequence BoosterCountdown();
};

} // namespace Varnel
