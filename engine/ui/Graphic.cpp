/*
 * Works out what an element finally looks like on screen: its colour after tint and group fading,
 * its clip area, and whether anything of it can be seen. DrawColor, GroupsBlockRaycasts and
 * ClipRect first call ResolveAncestors, which keeps the groups and masks found above the object in
 * m_State. IsVisible builds on these and on the RectTransform's window rectangle.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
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

// Walks the parents only when either counter differs from the one stored with the lists. The
// stored values start at all ones, so the first call does the walk.
void Graphic::ResolveAncestors() const
{
    if (m_State.resolvedRegistrations == Canvas::Registrations() &&
        m_State.resolvedHierarchy == Transform::HierarchyVersion())
    {
        return;
    }
    m_State.resolvedRegistrations = Canvas::Registrations();
    m_State.resolvedHierarchy = Transform::HierarchyVersion();
    m_State.groups.clear();
    m_State.masks.clear();
    for (const GameObject* current = &GetGameObject(); current; current = current->Parent())
    {
        for (const CanvasGroup* group : current->GetComponents<CanvasGroup>())
        {
            m_State.groups.push_back(group);
        }
        if (current == &GetGameObject())
        {
            continue; // a mask clips what is below it, not its own object
        }
        const RectMask* mask = current->GetComponent<RectMask>();
        const RectTransform* rect = current->GetComponent<RectTransform>();
        if (mask && rect)
        {
            m_State.masks.emplace_back(mask, rect);
        }
    }
}

Color Graphic::DrawColor() const
{
    ResolveAncestors();
    float alpha = 1.0f;
    for (const CanvasGroup* group : m_State.groups)
    {
        // Enabled and alpha are read on each call, not cached, so a fade shows at once. Two groups
        // at 0.5 turn an alpha of 1 into 0.25.
        if (group->Enabled())
        {
            alpha *= group->alpha;
        }
    }
    return Color{color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a * alpha};
}

bool Graphic::GroupsBlockRaycasts() const
{
    ResolveAncestors();
    for (const CanvasGroup* group : m_State.groups)
    {
        if (group->Enabled() && !group->blocksRaycasts)
        {
            return false;
        }
    }
    return true;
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
    ResolveAncestors();
    bool clipped = false;
    for (const auto& [mask, rect] : m_State.masks)
    {
        if (!mask->Enabled())
        {
            continue;
        }
        const Rect area = rect->ScreenRect();
        // The first enabled mask sets the area and later ones shrink it. With none enabled, clip
        // is left untouched and must not be read.
        clip = clipped ? clip.Intersect(area) : area;
        clipped = true;
    }
    return clipped;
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
