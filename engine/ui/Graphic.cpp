#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace Engine
{

void Graphic::OnEnable()
{
    m_State.enabled = true;
    Canvas::GraphicsChanged();
}

void Graphic::OnDisable()
{
    m_State.enabled = false;
    Canvas::GraphicsChanged();
}

Color Graphic::DrawColor() const
{
    const float alpha = CanvasGroup::EffectiveAlpha(GetGameObject());
    return Color{color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a * alpha};
}

RectTransform* Graphic::GetRectTransform() const
{
    if (m_State.rect == nullptr)
    {
        m_State.rect = GetGameObject().GetComponent<RectTransform>();
    }
    return m_State.rect;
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
