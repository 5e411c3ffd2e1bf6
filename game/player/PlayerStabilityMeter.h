#pragma once

#include "engine/core/Component.h"

namespace Engine
{
class Image;
class Text;
} // namespace Engine

namespace Varnel
{

// The cockpit's shield dial: the shield in whole percent and a fill that reaches
// StabilityMaxFillAmount when the shield is full.
class PlayerStabilityMeter : public Engine::Component
{
public:
    // Authored.
    Engine::Image* StabilityMeter = nullptr;
    Engine::Text* StabilityCount = nullptr;
    float StabilityMaxFillAmount = 0.5f; // fill amount at full shield
    float newPercent = 0.0f;

    // Start: the jet's health has its pools; subscribes to its shield updates.
    void Start() override;
    // OnDestroy: the subscription ends, so a removed meter is never called.
    void OnDestroy() override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

    void HandleOnPlayerShieldUpdated(float current, float full);
};

} // namespace Varnel
