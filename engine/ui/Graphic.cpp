#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace Engine
{

Color Graphic::DrawColor() const
{
    const float alpha = CanvasGroup::EffectiveAlpha(GetGameObject());
    return Color{color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a * alpha};
}

RectTransform* Graphic::GetRectTransform() const
{
    return GetGameObject().GetComponent<RectTransform>();
}

bool Graphic::ClipRect(Rect& clip) const
{
    return RectMask::ClipFor(GetGameObject(), clip);
}

bool Graphic::IsVisible() const
{
    const RectTransform* rect = GetRectTransform();
    if (!IsActiveAndEnabled() || !rect || !rect->GetCanvas() || DrawColor().a <= 0.0f)
    {
        return false;
    }
    const Rect area = rect->ScreenRect();
    if (area.width <= 0.0f || area.height <= 0.0f)
    {
        return false;
    }
    Rect clip;
    if (ClipRect(clip))
    {
        const Rect shown = area.Intersect(clip);
        return shown.width > 0.0f && shown.height > 0.0f;
    }
    return true;
}

} // namespace Engine
