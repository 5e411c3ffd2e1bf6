#pragma once

#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectMask.h"

namespace Engine
{

class RectTransform;

// Lays its active children out top-down inside its own rectangle, each as tall as its
// sizeDelta.y and (by default) as wide as the list, with spacing between them, and
// clips them to the list. When they do not fit, dragging or the wheel scrolls them.
// All lengths are reference pixels.
class VerticalList : public RectMask, public PointerHandler
{
public:
    // LateUpdate: children placed for this frame's drawing (they may change any time).
    void LateUpdate() override;
    // OnDisable: a drag in progress is dropped.
    void OnDisable() override;

    // Places the children now.
    void Layout();
    // 0 at the top; grows as the content moves up.
    float ScrollOffset() const { return m_ScrollOffset; }
    void SetScrollOffset(float offset);
    float MaxScrollOffset() const;
    // Scrolls the least that brings `item` (a child, or something inside one) wholly into
    // the list's view, or its top edge when it is taller than the view.
    void ScrollIntoView(const RectTransform& item);
    float ContentHeight() const;

    bool HandlesDrag() const override { return true; }
    void OnDrag(const PointerEvent& event) override;
    bool HandlesScroll() const override { return true; }
    void OnScroll(const PointerEvent& event) override;

    float spacing = 10.0f;
    float paddingTop = 0.0f;
    float paddingBottom = 0.0f;
    float paddingLeft = 0.0f;
    float paddingRight = 0.0f;
    bool controlChildWidth = true;   // children stretch to the list's width
    float scrollSensitivity = 60.0f; // per wheel notch

private:
    float PixelsToReference(float pixels) const;

    float m_ScrollOffset = 0.0f;
};

} // namespace Engine
