/*
 * Keeps the isOn flag and the checkmark in step: click and submit both go through SetIsOn, which
 * stores and shows the value before raising the event.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/GameObject.h"
#include "engine/core/ReferenceMap.h"
#include "engine/ui/Graphic.h"

namespace Engine
{

void Toggle::Awake()
{
    Selectable::Awake();
    ShowCheckmark();
}

void Toggle::RemapReferences(const ReferenceMap& map)
{
    Selectable::RemapReferences(map);
    map.Remap(graphic);
}

void Toggle::OnPointerClick(const PointerEvent&)
{
    if (IsInteractable())
    {
        SetIsOn(!isOn);
    }
}

void Toggle::OnSubmit()
{
    if (IsInteractable())
    {
        SetIsOn(!isOn);
    }
}

void Toggle::SetIsOn(bool on)
{
    if (on == isOn)
    {
        return;
    }
    SetIsOnWithoutNotify(on);
    onValueChanged.Raise(isOn);
}

void Toggle::SetIsOnWithoutNotify(bool on)
{
    isOn = on;
    ShowCheckmark();
}

void Toggle::ShowCheckmark()
{
    // A graphic on the toggle's own object is left alone, since deactivating that object would
    // switch off the toggle itself.
    if (graphic && &graphic->GetGameObject() != &GetGameObject())
    {
        graphic->GetGameObject().SetActive(isOn);
    }
}

} // namespace Engine
