#pragma once

#include "game/player/PlayerPoolWatcher.h"

namespace Engine
{
class Image;
class Text;
} // namespace Engine

namespace Varnel
{

// The cockpit's health dial: a fill that reaches maxSize at full health and the health
// in whole percent.
class PlayerHealthMeter : public PlayerPoolWatcher
{
public:
    PlayerHealthMeter() : PlayerPoolWatcher(Pool::Health) {}

    // Authored.
    Engine::Image* meter = nullptr;
    Engine::Text* text = nullptr;
    float maxSize = 0.8f; // fill amount at full health
    float newPercent = 0.0f;

    void RemapReferences(const Engine::ReferenceMap& map) override;

    void HandleOnPlayerHealthUpdated(float current, float full);

protected:
    void HandleOnPoolUpdated(float current, float full) override
    {
        HandleOnPlayerHealthUpdated(current, full);
    }
};

} // namespace Varnel
