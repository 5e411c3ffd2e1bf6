/*
 * Applies one on/off value to the tint of the graphics and to the content object together; Start
 * applies the authored value, so the scene need not be saved in a matching state.
 */
#include "game/ui/UITabToggle.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace Varnel
{

void UITabToggle::Start()
{
    Toggle(on);
}

void UITabToggle::Toggle(bool value)
{
    on = value;
    for (Engine::Graphic* element : elements)
    {
        if (element)
        {
            element->color = value ? onColor : offColor;
        }
    }
    if (tab)
    {
        tab->SetActive(value);
    }
}

} // namespace Varnel
