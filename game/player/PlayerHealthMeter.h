#pragma once

#include "engine/core/Component.h"

namespace Engine
{
class Image;
class Text;
} // namespace Engine

namespace Varnel
{

// The cockpit's health dial: a fill that reaches maxSize at full health and the health
// in whole percent.
class PlayerHealthMeter : public Engine::Component
{
public:
    // Authored.
    Engine::Image* meter = nullptr;
    Engine::Text* text = nullptr;
    float maxSize = 0.8f; // fill amount at full health
    float newPercent = 0.0f;

    // Start: the jet's health has its pools; subscribes to its updates.
    void Start() override;
    // OnDestroy: the subscription ends, so a removed meter is never called.
    void OnDestroy() override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

    void HandleOnPlayerHealthUpdated(float current, float full);
};

} // namespace Varnel
