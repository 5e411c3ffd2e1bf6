/*
 * Pointer clicks go through Press(), so both share one interactable check.
 */
#include "engine/ui/Button.h"

namespace Engine
{

void Button::OnPointerClick(const PointerEvent&)
{
    Press();
}

void Button::Press()
{
    if (IsInteractable())
    {
        onClick.Raise();
    }
}

} // namespace Engine
