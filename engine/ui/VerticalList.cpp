/*
 * Stacks the active children downwards from the list's top edge, shifted by m_ScrollOffset. Drag,
 * wheel and ScrollIntoView all end in SetScrollOffset, which clamps and lays out at once;
 * LateUpdate repeats the layout so changed children are picked up.
 */
#include "engine/ui/VerticalList.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEventSystem.h"

namespace Engine
{

namespace
{
// Height and layout both use this filter, so they agree on which children take up space.
template <typename Visit> void ForEachItem(const GameObject& list, Visit visit)
{
    for (const Transform* child : list.GetTransform().Children())
    {
        if (!child->Owner().ActiveSelf())
        {
            continue;
        }
        if (RectTransform* item = child->Owner().GetComponent<RectTransform>())
        {
            visit(*item);
        }
    }
}
} // namespace

void VerticalList::LateUpdate()
{
    Layout();
}

void VerticalList::OnDisable()
{
    UIEventSystem::Instance().Forget(this);
}

float VerticalList::ContentHeight() const
{
    float height = paddingTop + paddingBottom;
    int count = 0;
    ForEachItem(GetGameObject(),
                [&](const RectTransform& item)
                {
                    height += item.sizeDelta.y;
                    ++count;
                });
    // Spacing lies only between items: three of height 50 with spacing 10 and no padding give 170.
    // The max keeps an empty list from subtracting a gap.
    return height + spacing * static_cast<float>(std::max(0, count - 1));
}

float VerticalList::MaxScrollOffset() const
{
    const RectTransform* rect = GetComponent<RectTransform>();
    const float view = rect ? rect->Size().y : 0.0f;
    return std::max(0.0f, ContentHeight() - view);
}

void VerticalList::SetScrollOffset(float offset)
{
    m_ScrollOffset = std::clamp(offset, 0.0f, MaxScrollOffset());
    Layout();
}

void VerticalList::ScrollIntoView(const RectTransform& item)
{
    const RectTransform* rect = GetComponent<RectTransform>();
    if (!rect)
    {
        return;
    }
    // The item's screen rectangle is only current once the children are placed.
    Layout();
    const Rect view = rect->ScreenRect();
    const Rect shown = item.ScreenRect();
    // Window y grows downwards; the offset grows as the content moves up.
    float pixels = 0.0f;
    if (shown.y < view.y || shown.height > view.height)
    {
        pixels = shown.y - view.y;
    }
    else if (shown.YMax() > view.YMax())
    {
        pixels = shown.YMax() - view.YMax();
    }
    if (pixels != 0.0f)
    {
        SetScrollOffset(m_ScrollOffset + PixelsToReference(pixels));
    }
}

void VerticalList::Layout()
{
    // The list may have shrunk or lost children since the offset was set.
    m_ScrollOffset = std::clamp(m_ScrollOffset, 0.0f, MaxScrollOffset());
    // Local y grows upwards here, so padding lowers the first item and the offset raises it:
    // padding 8 and offset 20 start it at 12, above the top edge.
    float top = -paddingTop + m_ScrollOffset;
    ForEachItem(GetGameObject(),
                [&](RectTransform& item)
                {
                    // With the pivot at the top centre, anchoredPosition.y is the item's top edge.
                    item.pivot = {0.5f, 1.0f};
                    if (controlChildWidth)
                    {
                        item.anchorMin = {0.0f, 1.0f};
                        item.anchorMax = {1.0f, 1.0f};
                        // Across stretched anchors sizeDelta.x is relative to the list's width.
                        // Paddings of 10 left and 20 right in a 200 wide list give 170, with the
                        // centre shifted by -5.
                        item.sizeDelta.x = -(paddingLeft + paddingRight);
                        item.anchoredPosition = {(paddingLeft - paddingRight) * 0.5f, top};
                    }
                    else
                    {
                        item.anchorMin = {0.5f, 1.0f};
                        item.anchorMax = {0.5f, 1.0f};
                        item.anchoredPosition = {(paddingLeft - paddingRight) * 0.5f, top};
                    }
                    top -= item.sizeDelta.y + spacing;
                });
}

float VerticalList::PixelsToReference(float pixels) const
{
    const RectTransform* rect = GetComponent<RectTransform>();
    const Canvas* canvas = rect ? rect->GetCanvas() : nullptr;
    // At a scale factor of 2, 60 window pixels are 30 reference pixels.
    return canvas ? pixels / canvas->ScaleFactor() : pixels;
}

void VerticalList::OnDrag(const PointerEvent& event)
{
    // Window y grows downwards: a finger moving up (negative delta) pulls the content up.
    SetScrollOffset(m_ScrollOffset - PixelsToReference(event.delta.y));
}

void VerticalList::OnScroll(const PointerEvent& event)
{
    // Positive scroll moves back towards the top; the sensitivity is already in reference pixels,
    // so nothing is converted.
    SetScrollOffset(m_ScrollOffset - event.scroll * scrollSensitivity);
}

} // namespace Engine
