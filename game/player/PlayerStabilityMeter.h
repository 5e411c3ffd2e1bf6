#pragma once

#include "game/player/PlayerPoolWatcher.h"

namespace Engine
{
class Image;
class Text;
} // namespace Engine

namespace Varnel
{

// The cockpit's shield dial: the shield in whole percent and a fill that reaches
// StabilityMaxFillAmount when the shield is full.
class PlayerStabilityMeter : public PlayerPoolWatcher
{
public:
    PlayerStabilityMeter() : PlayerPoolWatcher(Pool::Shield) {}

    // Authored.
    Engine::Image* StabilityMeter = nullptr;
    Engine::Text* StabilityCount = nullptr;
    float StabilityMaxFillAmount = 0.5f; // fill amount at full shield
    float newPercent = 0.0f;

    void RemapReferences(const Engine::ReferenceMap& map) override;

    void HandleOnPlayerShieldUpdated(float current, float full);

protected:
    void HandleOnPoolUpdated(float current, float full) override
    {
        HandleOnPlayerShieldUpdated(current, full);
    }
};

} // namespace Varnel
