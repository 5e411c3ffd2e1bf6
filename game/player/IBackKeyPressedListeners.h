#pragma once

namespace Varnel
{

// Hears the device back key (Escape on a desktop) through the InputController.
class IBackKeyPressedListeners
{
public:
    virtual ~IBackKeyPressedListeners() = default;
    // Called on every listener once per back-key press, before any of them handles it, so a
    // listener can judge the screen as the press found it.
    virtual void HandleOnBackKeyPressing() {}
    // Called once per back-key press; the listener decides whether it acts.
    virtual void HandleOnBackKeyPressed() = 0;
};

} // namespace Varnel
