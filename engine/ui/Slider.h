#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine
{

class RectTransform;

// A horizontal value control, minimum at the left. The handle's centre travels from half
// a handle in from the left end to half a handle in from the right, so the whole knob lies
// on the slider and is grabbed where it is drawn, at the ends too. Pressing or dragging
// sets the value from the pointer's place along that travel; the fill grows from the left
// to the handle's centre.
class Slider : public Selectable
{
public:
    // Awake: value clamped into range, fill and handle placed.
    void Awake() override;
    void RemapReferences(const ReferenceMap& map) override;

    float Value() const { return value; }
    // Clamped to [minValue, maxValue] (rounded when wholeNumbers); raises onValueChanged
    // only when the stored value changes.
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    // 0 at minValue, 1 at maxValue.
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);

    bool HandlesDrag() const override { return true; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    // Left and right step the value by keyStep of the range (one when wholeNumbers).
    bool OnMove(glm::vec2 direction) override;

    float minValue = 0.0f;
    float maxValue = 1.0f;
    float value = 0.0f;
    bool wholeNumbers = false;
    float keyStep = 0.05f;               // share of the range per arrow press
    RectTransform* fillRect = nullptr;   // may be none
    RectTransform* handleRect = nullptr; // may be none
    Event<float> onValueChanged;

private:
    float Constrain(float candidate) const;
    // Half the handle's width as a share of the slider's (0 without a handle).
    float HandleInset() const;
    void SetFromPointer(float pixelX);
    void PlaceVisuals();
};

} // namespace Engine
