#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Engine
{
class AnimatedPanel;
class GameObject;
} // namespace Engine

namespace Varnel
{

// A panel that slides in and out: showing activates it and sets its animator's bool;
// hiding clears the bool and, after the hide animation had time to play (real seconds, so
// also while the game is paused), deactivates the panel. Sits on the panel's object.
class AnimatedUIObject : public Engine::Component
{
public:
    // Authored.
    Engine::AnimatedPanel* animator = nullptr;
    std::string animationVariableName = "Visible";
    float delayToInactive = 1.0f;
    bool disableIfInactive = true;

    // Raised when the panel is deactivated.
    Engine::Event<> OnInvisible;

    // Shows or hides a panel through its AnimatedUIObject when it has one, otherwise by
    // switching it on or off; null is ignored. For opening and closing, not for every frame.
    static void SetShown(Engine::GameObject* panel, bool shown);

    // The last requested visibility.
    bool State() const { return m_State; }

    void ToggleVisibility(bool value);
    // Flips the animator's bool.
    void ToggleVisibility();
    void ToggleActive(bool value);
    // Brings the panel's active state in line with the last requested visibility.
    void ToggleActive();

    void OnDestroy() override { OnInvisible.Clear(); }
    void RemapReferences(const Engine::ReferenceMap& map) override;

private:
    Engine::Sequence DeactivateLater();

    bool m_State = false;
    Engine::SequenceHandle m_Pending = 0;
};

} // namespace Varnel
