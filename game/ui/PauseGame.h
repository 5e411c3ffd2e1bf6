#pragma once

#include "engine/core/Component.h"

namespace Engine
{
class Button;
class GameObject;
} // namespace Engine

namespace Varnel
{

// Pauses the mission from its button, the pause key or the window losing the focus (or
// being minimised), and shows the pause panel exactly while that pause lasts. Only a
// mission in flight can be paused this way, and only the player resumes it.
class PauseGame : public Engine::Component
{
public:
    Engine::Button* pauseBtn = nullptr;       // found on this object when not authored
    Engine::GameObject* pausePanel = nullptr; // may be none

    // Start: every object of the mission has awoken; hears the run controller's pauses.
    void Start() override;
    // Update: the pause key presses the button, as a tap would.
    void Update() override;
    void OnDestroy() override;
    // Pauses and opens the panel when the mission is flying; otherwise nothing.
    void HandleOnClick();
    void RemapReferences(const Engine::ReferenceMap& map) override;

private:
    void HandleOnGamePause(bool paused);
    void HandleOnFocusChanged(bool focused);
};

} // namespace Varnel
