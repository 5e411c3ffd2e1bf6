#pragma once

namespace Varnel
{

// Hears the device back key (Escape on a desktop) through the InputController.
class IBackKeyPressedListeners
{
public:
    virtual ~IBackKeyPressedListeners() = default;
    // Called once per back-key press; the listener decides whether it acts.
    virtual void HandleOnBackKeyPressed() = 0;
};

} // namespace Varnel
