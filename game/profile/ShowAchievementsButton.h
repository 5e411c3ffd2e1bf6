#pragma once

#include "engine/core/Component.h"

namespace Engine
{
class Button;
class Image;
class Text;
} // namespace Engine

namespace Varnel::Profile
{

class AchievementList;
class PlayerProfileManager;

// One family's button on the profile screen: completed tiers of all, a meter, the
// family's rank label; a tap opens the family's list. Redrawn on every load of progress.
class ShowAchievementsButton : public Engine::Component
{
public:
    // Authored.
    PlayerProfileManager* manager = nullptr;
    AchievementList* family = nullptr;
    Engine::Text* title = nullptr;
    Engine::Text* progress = nullptr;
    Engine::Image* meter = nullptr;
    Engine::Text* rank = nullptr;
    Engine::Button* button = nullptr;

    void Start() override;
    void OnDestroy() override;

    void Show();
    // Remembers the family for the achievements screen and opens it.
    void HandleOnClick();
};

} // namespace Varnel::Profile
