#pragma once

#include "engine/core/Component.h"

namespace Engine
{
class Image;
} // namespace Engine

namespace Varnel
{

// The cockpit's structure bar: its width follows the health, maxSize reference pixels
// at full health; its height stays as authored.
class PlayerStructureMeter : public Engine::Component
{
public:
    // Authored.
    Engine::Image* structureMeter = nullptr; // a fixed-size element (equal anchors)
    float maxSize = 500.0f;                  // reference pixels at full health
    float newPercent = 0.0f;

    // Start: the jet's health has its pools; subscribes to its updates.
    void Start() override;
    // OnDestroy: the subscription ends, so a removed meter is never called.
    void OnDestroy() override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

    void HandleOnPlayerHealthUpdated(float current, float full);
};

} // namespace Varnel
