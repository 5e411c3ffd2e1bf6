#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine
{

// A control that raises onClick when a press is released over it while interactable.
class Button : public Selectable
{
public:
    void OnPointerClick(const PointerEvent& event) override;
    // What a tap does, for code that presses the button (back key, keyboard shortcut):
    // raises onClick when interactable.
    void Press();
    void OnSubmit() override { Press(); }

    Event<> onClick;
};

} // namespace Engine
