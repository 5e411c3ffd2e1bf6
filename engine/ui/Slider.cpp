#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/ReferenceMap.h"
#include "engine/ui/RectTransform.h"

namespace Engine
{

void Slider::Awake()
{
    Selectable::Awake();
    value = Constrain(value);
    PlaceVisuals();
}

void Slider::RemapReferences(const ReferenceMap& map)
{
    Selectable::RemapReferences(map);
    map.Remap(fillRect);
    map.Remap(handleRect);
}

float Slider::Constrain(float candidate) const
{
    const float low = std::min(minValue, maxValue);
    const float high = std::max(minValue, maxValue);
    const float clamped = std::clamp(candidate, low, high);
    return wholeNumbers ? std::nearbyint(clamped) : clamped;
}

void Slider::SetValue(float newValue)
{
    const float previous = value;
    SetValueWithoutNotify(newValue);
    if (value != previous)
    {
        onValueChanged.Raise(value);
    }
}

void Slider::SetValueWithoutNotify(float newValue)
{
    value = Constrain(newValue);
    PlaceVisuals();
}

float Slider::NormalizedValue() const
{
    if (maxValue == minValue)
    {
        return 0.0f;
    }
    return std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float normalized)
{
    SetValue(minValue + (maxValue - minValue) * std::clamp(normalized, 0.0f, 1.0f));
}

void Slider::OnPointerDown(const PointerEvent& event)
{
    Selectable::OnPointerDown(event);
    SetFromPointer(event.position.x);
}

void Slider::OnDrag(const PointerEvent& event)
{
    SetFromPointer(event.position.x);
}

void Slider::SetFromPointer(float pixelX)
{
    const RectTransform* rect = GetComponent<RectTransform>();
    if (!IsInteractable() || !rect)
    {
        return;
    }
    const Rect area = rect->ScreenRect();
    if (area.width <= 0.0f)
    {
        return;
    }
    SetNormalizedValue((pixelX - area.x) / area.width);
}

void Slider::PlaceVisuals()
{
    const float t = NormalizedValue();
    if (fillRect)
    {
        fillRect->anchorMin = {0.0f, fillRect->anchorMin.y};
        fillRect->anchorMax = {t, fillRect->anchorMax.y};
    }
    if (handleRect)
    {
        handleRect->anchorMin = {t, handleRect->anchorMin.y};
        handleRect->anchorMax = {t, handleRect->anchorMax.y};
    }
}

} // namespace Engine
