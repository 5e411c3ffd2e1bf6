#pragma once

#include "engine/core/Component.h"
#include "game/player/IBackKeyPressedListeners.h"

namespace Engine
{
class Button;
}

namespace Varnel
{

// Presses its button on the device back key while the button's object is active.
class BackButton : public Engine::Component, public IBackKeyPressedListeners
{
public:
    BackButton() = default;
    BackButton(const BackButton& other) : Engine::Component(other), m_Allowed(other.m_Allowed) {}

    Engine::Button* Btn();
    bool Allowed() const;
    void SetAllowed(bool allowed) { m_Allowed = allowed; }

    // Start: registers with the input controller.
    void Start() override;
    void OnDestroy() override;
    void HandleOnBackKeyPressed() override;

private:
    Engine::Button* m_Btn = nullptr;
    bool m_Allowed = true;
};

} // namespace Varnel
