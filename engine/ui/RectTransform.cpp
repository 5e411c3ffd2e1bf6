/*
 * Turns anchors, pivot, offset and scale into rectangles by recursing up the layout parents to the
 * Canvas, then building each element's frame from its parent's on the way back down. Size reads
 * the result in reference pixels, while ScreenRect scales it to window pixels and flips y. Nothing
 * is cached, so a changed anchor or scale counts on the next call, at the price of a walk each
 * time.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"

namespace Engine
{

namespace
{
// The next object up the chain that takes part in UI layout; plain objects in
// between are transparent.
GameObject* LayoutParent(const GameObject& object)
{
    for (GameObject* parent = object.Parent(); parent; parent = parent->Parent())
    {
        if (parent->GetComponent<Canvas>() || parent->GetComponent<RectTransform>())
        {
            return parent;
        }
    }
    return nullptr;
}
} // namespace

Canvas* RectTransform::GetCanvas() const
{
    for (GameObject* object = &GetGameObject(); object; object = object->Parent())
    {
        if (auto* canvas = object->GetComponent<Canvas>())
        {
            return canvas;
        }
    }
    return nullptr;
}

RectTransform* RectTransform::ParentRect() const
{
    if (GetGameObject().GetComponent<Canvas>())
    {
        return nullptr;
    }
    GameObject* parent = LayoutParent(GetGameObject());
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

// False means no Canvas was found above, and the outputs must not be used. On true, canvas is set,
// which ScreenRect relies on for the scale factor.
bool RectTransform::ComputeFrame(Frame& frame, const Canvas*& canvas) const
{
    if (const auto* own = GetGameObject().GetComponent<Canvas>())
    {
        canvas = own;
        frame = Frame{{0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, own->Size()};
        return true;
    }
    GameObject* parent = LayoutParent(GetGameObject());
    if (!parent)
    {
        return false;
    }
    Frame parentFrame;
    // A parent holding only a Canvas has no RectTransform to recurse into, so its frame is made
    // here. Any other layout parent is sure to have a RectTransform, which makes the unchecked
    // call below valid.
    if (const auto* parentCanvas = parent->GetComponent<Canvas>();
        parentCanvas && !parent->GetComponent<RectTransform>())
    {
        canvas = parentCanvas;
        parentFrame = Frame{{0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, parentCanvas->Size()};
    }
    else if (!parent->GetComponent<RectTransform>()->ComputeFrame(parentFrame, canvas))
    {
        return false;
    }

    // In a parent 800 wide starting at 0, anchors 0 and 1 with sizeDelta -20 and pivot 0.5 give
    // size 780, pivot at 400 and rectMin -390, so the element spans 10..790.
    const glm::vec2 anchorLow = parentFrame.rectMin + anchorMin * parentFrame.rectSize;
    const glm::vec2 anchorHigh = parentFrame.rectMin + anchorMax * parentFrame.rectSize;
    const glm::vec2 size = (anchorHigh - anchorLow) + sizeDelta;
    const glm::vec2 pivotInParent = anchorLow + (anchorHigh - anchorLow) * pivot + anchoredPosition;
    const glm::vec3& localScale = GetTransform().LocalScale();

    frame.origin = parentFrame.origin + parentFrame.scale * pivotInParent;
    frame.scale = parentFrame.scale * glm::vec2(localScale.x, localScale.y);
    frame.rectMin = -pivot * size;
    frame.rectSize = size;
    return true;
}

glm::vec2 RectTransform::Size() const
{
    Frame frame;
    const Canvas* canvas = nullptr;
    return ComputeFrame(frame, canvas) ? frame.rectSize : glm::vec2(0.0f);
}

Rect RectTransform::ScreenRect() const
{
    Frame frame;
    const Canvas* canvas = nullptr;
    if (!ComputeFrame(frame, canvas))
    {
        return Rect{};
    }
    const float toPixels = canvas->ScaleFactor();
    const glm::vec2 a = (frame.origin + frame.scale * frame.rectMin) * toPixels;
    const glm::vec2 b = (frame.origin + frame.scale * (frame.rectMin + frame.rectSize)) * toPixels;
    // A negative local scale swaps the corners, so they are sorted to keep width and height from
    // going negative.
    const glm::vec2 low = glm::min(a, b);
    const glm::vec2 high = glm::max(a, b);
    const float windowHeight = static_cast<float>(Screen::Height());
    // Canvas space has y up from the bottom edge; window pixels have y down from the top.
    return Rect{low.x, windowHeight - high.y, high.x - low.x, high.y - low.y};
}

void RectTransform::Stretch()
{
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    sizeDelta = {0.0f, 0.0f};
    anchoredPosition = {0.0f, 0.0f};
}

// Sharing one value between anchor and pivot lines up matching points: anchor (1, 1) puts the
// element's top-right corner on the parent's, and a negative position moves it inwards.
void RectTransform::Place(glm::vec2 anchor, glm::vec2 size, glm::vec2 position)
{
    anchorMin = anchor;
    anchorMax = anchor;
    pivot = anchor;
    sizeDelta = size;
    anchoredPosition = position;
}

} // namespace Engine
