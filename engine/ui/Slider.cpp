/*
 * Keeps a value within its range and shows it by moving the anchors of the fill and handle.
 * Pointer presses and drags become a 0..1 position, arrow keys become a step, and both end in
 * SetValue, which constrains, places the visuals and raises onValueChanged.
 */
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
    // The range may run backwards (minValue 10, maxValue 0), but std::clamp needs its low bound
    // first.
    const float low = std::min(minValue, maxValue);
    const float high = std::max(minValue, maxValue);
    const float clamped = std::clamp(candidate, low, high);
    return wholeNumbers ? std::nearbyint(clamped) : clamped;
}

void Slider::SetValue(float newValue)
{
    const float previous = value;
    SetValueWithoutNotify(newValue);
    // The comparison uses the constrained value, so pushing past the end of the range raises
    // nothing.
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

bool Slider::OnMove(glm::vec2 direction)
{
    if (direction.x == 0.0f || !IsInteractable())
    {
        return false;
    }
    const float step = wholeNumbers ? 1.0f : std::abs(maxValue - minValue) * keyStep;
    // On a reversed range a right arrow lowers the value, so the handle still moves right. The
    // arrow counts as used even at the end of the range, which keeps the focus here.
    const float sign = (direction.x > 0.0f) == (maxValue >= minValue) ? 1.0f : -1.0f;
    SetValue(value + sign * step);
    return true;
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
    const float inset = HandleInset();
    // Undoes the mapping in PlaceVisuals. With inset 0.05 on a slider 200 pixels wide, pixel 10
    // gives 0 and pixel 190 gives 1. HandleInset stays below 0.5, so the divisor is above zero.
    SetNormalizedValue(((pixelX - area.x) / area.width - inset) / (1.0f - 2.0f * inset));
}

float Slider::HandleInset() const
{
    const RectTransform* rect = GetComponent<RectTransform>();
    if (!handleRect || !rect)
    {
        return 0.0f;
    }
    const float width = rect->Size().x;
    const float halfHandle = handleRect->Size().x * 0.5f;
    if (width <= 0.0f || halfHandle * 2.0f >= width)
    {
        return 0.0f;
    }
    return halfHandle / width;
}

void Slider::PlaceVisuals()
{
    const float inset = HandleInset();
    // The handle's centre travels from inset to 1 - inset, so its edges stay within the slider: a
    // handle 20 wide on a width of 200 runs from 0.05 to 0.95.
    const float at = inset + NormalizedValue() * (1.0f - 2.0f * inset);
    if (fillRect)
    {
        fillRect->anchorMin = {0.0f, fillRect->anchorMin.y};
        fillRect->anchorMax = {at, fillRect->anchorMax.y};
    }
    if (handleRect)
    {
        handleRect->anchorMin = {at, handleRect->anchorMin.y};
        handleRect->anchorMax = {at, handleRect->anchorMax.y};
    }
}

} // namespace Engine
