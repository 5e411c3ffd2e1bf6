#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine
{

// An on / off control: a click flips isOn. The checkmark graphic's object is shown
// only while on.
class Toggle : public Selectable
{
public:
    // Awake: the checkmark matches isOn.
    void Awake() override;
    void RemapReferences(const ReferenceMap& map) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnSubmit() override;

    bool IsOn() const { return isOn; }
    // Raises onValueChanged only when the value changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    bool isOn = false;
    Graphic* graphic = nullptr; // the checkmark; may be none
    Event<bool> onValueChanged;

private:
    void ShowCheckmark();
};

} // namespace Engine
