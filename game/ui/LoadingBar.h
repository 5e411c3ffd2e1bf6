#pragma once

#include "engine/core/Component.h"

namespace Engine
{
class Image;
class Text;
} // namespace Engine

namespace Varnel
{

class PlayingTips;
namespace Characters
{
class CharacterMessage;
}

// The progress display of a scene load, with a random playing tip.
class LoadingBar : public Engine::Component
{
public:
    Engine::Image* meter = nullptr;
    Engine::Text* label = nullptr;
    Engine::Image* icon = nullptr;
    Engine::Text* title = nullptr;
    Characters::CharacterMessage* characterMessage = nullptr;
    PlayingTips* playingTips = nullptr;

    // Subscribes to the scene-load progress and shows a tip.
    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

    // "50%" for 0.5; halves round to even.
    void UpdateProgress(float progress);
};

} // namespace Varnel
