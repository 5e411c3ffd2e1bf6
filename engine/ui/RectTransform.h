#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/ui/Rect.h"

namespace Engine
{

class Canvas;

// Placement of a UI element inside its parent's rectangle, in reference pixels with
// the origin at the bottom-left (x right, y up), as UI authors expect.
//
// anchorMin / anchorMax are fractions (0..1) of the parent rectangle; when they are
// equal the element has a fixed size (sizeDelta), when they differ the element
// stretches with the parent and sizeDelta is added to the anchored span. pivot (0..1
// of the element itself) is the point placed at the anchor point plus
// anchoredPosition, and the point the Transform's local scale shrinks towards.
//
// The parent chain is followed through RectTransforms up to the nearest object with
// a Canvas, whose rectangle is the whole window.
class RectTransform : public Component
{
public:
    // The element's rectangle in window pixels, origin top-left (the Transform's local
    // scale of this element and its parents applied). Zero rect when not under a Canvas.
    Rect ScreenRect() const;
    // The element's own size in reference pixels (before any scale).
    glm::vec2 Size() const;
    // The nearest Canvas at or above this element; may be none.
    Canvas* GetCanvas() const;
    // The RectTransform of the parent object, none at the canvas root.
    RectTransform* ParentRect() const;

    // Fills the parent: anchors at the corners, no size change, no offset.
    void Stretch();
    // Fixed-size element at anchor (and pivot) `anchor`, offset by `position`.
    void Place(glm::vec2 anchor, glm::vec2 size, glm::vec2 position = {0.0f, 0.0f});

    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 anchoredPosition{0.0f, 0.0f};
    glm::vec2 sizeDelta{100.0f, 100.0f};

private:
    // Maps this element's local units (origin at its pivot) to canvas reference pixels.
    struct Frame
    {
        glm::vec2 origin{0.0f};
        glm::vec2 scale{1.0f};
        glm::vec2 rectMin{0.0f}; // the element's rectangle in its local units
        glm::vec2 rectSize{0.0f};
    };
    bool ComputeFrame(Frame& frame, const Canvas*& canvas) const;
};

} // namespace Engine
