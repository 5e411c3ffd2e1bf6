#pragma once

#include "engine/core/Component.h"
#include "engine/core/ReferenceMap.h"

namespace Engine
{
class Button;
class Image;
class Text;
} // namespace Engine

namespace Varnel
{

class LevelScene;

// One entry of the mission selection list: a level scene's picture, name, progress and
// stars; tapping it selects the scene at its next unplayed level.
class SelectScene : public Engine::Component
{
public:
    Engine::Image* icon = nullptr;
    Engine::Image* wallpaper = nullptr;
    Engine::Text* starsToUnlock = nullptr; // earned stars, or the stars still missing
    Engine::Text* nameLabel = nullptr;
    Engine::Text* missionCount = nullptr; // "done / levels"
    Engine::Button* button = nullptr;
    int levelIndex = 0;
    LevelScene* scene = nullptr;

    // Found on the object on first use when not authored.
    Engine::Button* Btn();

    void SetData(LevelScene* levelScene);
    void HandleOnClick();
    void RemapReferences(const Engine::ReferenceMap& map) override;
};

} // namespace Varnel
