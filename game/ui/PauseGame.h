#pragma once

#include "engine/core/Component.h"

namespace Engine
{
class Button;
}

namespace Varnel
{

// Pauses the mission from its button or the pause key.
class PauseGame : public Engine::Component
{
public:
    Engine::Button* pauseBtn = nullptr; // found on this object when not authored

    void Start() override;
    // Update: the pause key presses the button, as a tap would.
    void Update() override;
    void HandleOnClick();
    void RemapReferences(const Engine::ReferenceMap& map) override;
};

} // namespace Varnel
