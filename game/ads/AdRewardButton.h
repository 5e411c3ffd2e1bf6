#pragma once

#include "engine/core/Component.h"

namespace Engine
{
class Button;
class Text;
} // namespace Engine

namespace Varnel::Ads
{

class AdReward;

// A button that offers a reward for watching a video: usable only while one is loaded.
class AdRewardButton : public Engine::Component
{
public:
    // Authored.
    AdReward* reward = nullptr;
    Engine::Button* button = nullptr;
    Engine::Text* label = nullptr;

    // Update: follows the video's loading.
    void Update() override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

    void HandleOnClick();

private:
    int m_Shown = -1;
};

} // namespace Varnel::Ads
