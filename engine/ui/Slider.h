#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine
{

class RectTransform;

// A horizontal value control, minimum at the left. Pressing or dragging sets the value
// from the pointer's place across the slider's own rectangle; the fill grows from the
// left to the value and the handle sits at it.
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

    float minValue = 0.0f;
    float maxValue = 1.0f;
    float value = 0.0f;
    bool wholeNumbers = false;
    RectTransform* fillRect = nullptr;   // may be none
    RectTransform* handleRect = nullptr; // may be none
    Event<float> onValueChanged;

private:
    float Constrain(float candidate) const;
    void SetFromPointer(float pixelX);
    void PlaceVisuals();
};

} // namespace Engine
