#pragma once

#include "engine/core/Component.h"
#include "game/player/IBackKeyPressedListeners.h"

namespace Engine
{
class Button;
}

namespace Varnel
{

// Presses its button on the device back key when it is the topmost back button the player
// can reach: the back key closes the panel on top, and only that one. A full-screen panel
// without a back button (loading, a revive offer) takes the key and does nothing.
class BackButton : public Engine::Component, public IBackKeyPressedListeners
{
public:
    BackButton() = default;
    BackButton(const BackButton& other) : Engine::Component(other), m_Allowed(other.m_Allowed) {}

    Engine::Button* Btn();
    bool Allowed() const;
    void SetAllowed(bool allowed) { m_Allowed = allowed; }

    // The back button the key would press now, found as a tap finds its graphic: from the
    // top of the topmost canvas down, stopping at a full-screen panel. None when covered.
    static BackButton* Topmost();

    // Start: registers with the input controller.
    void Start() override;
    void OnDestroy() override;
    // Every back button takes the same choice, as the screen was when the key went down.
    void HandleOnBackKeyPressing() override;
    void HandleOnBackKeyPressed() override;

private:
    Engine::Button* m_Btn = nullptr;
    bool m_Allowed = true;
};

} // namespace Varnel
