#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Engine
{
class GameObject;
class Text;
} // namespace Engine

namespace Varnel
{

struct RewardGrant;
namespace ObjectiveSystem
{
class ObjectiveCompleteDisplay;
}

// Opens on the win with the results of the mission's objectives and the currency the
// level's rewards paid.
class LevelCompletedPanel : public Engine::Component
{
public:
    Engine::GameObject* gameCompletePanel = nullptr;
    ObjectiveSystem::ObjectiveCompleteDisplay* mainObjectiveDisplay = nullptr;
    std::vector<ObjectiveSystem::ObjectiveCompleteDisplay*> sideObjectiveDisplays;
    Engine::Text* rewardText = nullptr; // "+ 68 COINS"; may be none

    // Start: follows the mission's completion and the rewards it pays.
    void Start() override;
    // OnDestroy: no longer hears rewards.
    void OnDestroy() override;
    void HandleOnLevelCompleted();
    void HandleOnRewardGranted(const RewardGrant& grant);
    void RemapReferences(const Engine::ReferenceMap& map) override;

private:
    std::string m_Paid; // the announcements of the currency paid since the mission started
};

} // namespace Varnel
