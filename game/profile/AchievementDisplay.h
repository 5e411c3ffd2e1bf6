#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/ReferenceMap.h"

namespace Engine
{
class Button;
class GameObject;
class Image;
class Text;
} // namespace Engine

namespace Platform
{
struct AchievementDescription;
struct AchievementProgress;
} // namespace Platform

namespace Varnel
{
class PurchaseUnit;
}

namespace Varnel::Profile
{

class AchievementList;

// One achievement of a family's list: title, description, progress, its reward and the
// button that collects the reward of a completed achievement once.
class AchievementDisplay : public Engine::Component
{
public:
    // Authored.
    Engine::Image* icon = nullptr;
    Engine::Text* title = nullptr;
    Engine::Text* description = nullptr;
    Engine::Image* meter = nullptr;
    Engine::Text* progressText = nullptr;
    Engine::Image* rewardIcon = nullptr;
    Engine::Text* rewardText = nullptr;
    Engine::GameObject* clearOverlay = nullptr; // shown once the reward is collected
    Engine::Button* collectButton = nullptr;

    // Start: the collect button calls CollectReward.
    void Start() override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

    void SetAchievementData(const Platform::AchievementDescription* achievement,
                            const AchievementList& family);
    // None: nothing known yet (0 %); a record of another achievement changes nothing.
    void SetProgress(const Platform::AchievementProgress* progress);
    void SetReward(const PurchaseUnit* unit, int amount);
    void CollectReward();
    void SetCollected(bool collected);

    const std::string& Id() const { return m_Id; }

private:
    void EnableCollect(bool enabled);

    std::string m_Id;
    const PurchaseUnit* m_Unit = nullptr;
    int m_Amount = 0;
};

} // namespace Varnel::Profile
