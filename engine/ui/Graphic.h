#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/ui/Rect.h"

namespace Engine
{

class RectTransform;

// Something the UI draws at its object's RectTransform: the common part of images and
// texts. Hit-testing looks at graphics only; a control (button, slider...) is found
// from the graphic that was hit, on its object or a parent.
class Graphic : public Component
{
public:
    // color times tint, with alpha multiplied by every CanvasGroup above: what to draw.
    Color DrawColor() const;
    RectTransform* GetRectTransform() const;
    // The window-pixel area this graphic may draw into when a RectMask above clips it.
    // False when nothing clips it.
    bool ClipRect(Rect& clip) const;
    // Active, enabled, under a Canvas, not faded out and not clipped away.
    bool IsVisible() const;

    Color color = Color::White();
    // Set by controls for their normal / hover / pressed / disabled look; authored colour stays.
    Color tint = Color::White();
    // Whether pointer events stop at this graphic (and go to its control).
    bool raycastTarget = true;
};

} // namespace Engine
