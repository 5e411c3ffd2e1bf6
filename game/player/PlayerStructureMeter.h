#pragma once

#include "game/player/PlayerPoolWatcher.h"

namespace Engine
{
class Image;
} // namespace Engine

namespace Varnel
{

// The cockpit's structure bar: its width follows the health, maxSize reference pixels
// at full health; its height stays as authored.
class PlayerStructureMeter : public PlayerPoolWatcher
{
public:
    PlayerStructureMeter() : PlayerPoolWatcher(Pool::Health) {}

    // Authored.
    Engine::Image* structureMeter = nullptr; // a fixed-size element (equal anchors)
    float maxSize = 500.0f;                  // reference pixels at full health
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
