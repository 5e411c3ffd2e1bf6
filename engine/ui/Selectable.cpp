/*
 * Derives a control's look from its pointer flags, the focus and whether it is interactable, and
 * writes the matching colour to the target graphic's tint. Pointer events update the flags and
 * tint at once, and LateUpdate tints again each frame. Enabling and disabling also enter and
 * remove the control in the FocusNavigator.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/core/ReferenceMap.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/VerticalList.h"

namespace Engine
{

void Selectable::Awake()
{
    if (!targetGraphic)
    {
        targetGraphic = GetComponent<Graphic>();
    }
    ApplyTint();
}

void Selectable::Start()
{
    if (!targetGraphic)
    {
        targetGraphic = GetComponent<Graphic>();
    }
}

// The list and rectangle are looked up only here, so a control moved under another list keeps the
// old one until it is enabled again.
void Selectable::OnEnable()
{
    m_ScrollList = GetGameObject().GetComponentInParent<VerticalList>();
    m_Rect = GetComponent<RectTransform>();
    FocusNavigator::Instance().Register(*this);
}

void Selectable::OnDisable()
{
    // After Forget no exit or up event arrives, so the flags have to be cleared by hand below,
    // before the tint is worked out.
    UIEventSystem::Instance().Forget(this);
    FocusNavigator::Instance().Unregister(*this);
    m_PointerInside = false;
    m_PointerDown = false;
    ApplyTint();
}

void Selectable::LateUpdate()
{
    // Focus, interactable and the groups above can change without any pointer event reaching this
    // control, so the look is worked out afresh.
    ApplyTint();
}

void Selectable::RemapReferences(const ReferenceMap& map)
{
    map.Remap(targetGraphic);
}

bool Selectable::IsInteractable() const
{
    return interactable && IsActiveAndEnabled() && CanvasGroup::Interactable(GetGameObject());
}

bool Selectable::HasFocus() const
{
    return FocusNavigator::Instance().Focused() == this;
}

Selectable::SelectionState Selectable::CurrentState() const
{
    // The order sets the priority: Disabled hides a press, and a press hides hover and focus. A
    // press whose pointer has slid off falls through to Normal, or to Highlighted if the control
    // has the focus.
    if (!IsInteractable())
    {
        return SelectionState::Disabled;
    }
    if (m_PointerDown && m_PointerInside)
    {
        return SelectionState::Pressed;
    }
    return m_PointerInside || HasFocus() ? SelectionState::Highlighted : SelectionState::Normal;
}

Color Selectable::StateColor(SelectionState state) const
{
    switch (state)
    {
    case SelectionState::Highlighted:
        return highlightedColor;
    case SelectionState::Pressed:
        return pressedColor;
    case SelectionState::Disabled:
        return disabledColor;
    case SelectionState::Normal:
        break;
    }
    return normalColor;
}

void Selectable::ApplyTint()
{
    if (targetGraphic)
    {
        // A disabled control keeps the disabled look even when switched off.
        targetGraphic->tint = StateColor(CurrentState());
    }
}

void Selectable::OnPointerEnter(const PointerEvent&)
{
    m_PointerInside = true;
    ApplyTint();
}

void Selectable::OnPointerExit(const PointerEvent&)
{
    m_PointerInside = false;
    ApplyTint();
}

void Selectable::OnPointerDown(const PointerEvent&)
{
    m_PointerDown = true;
    // A touch has no hover before it lands: being pressed means being under the pointer.
    m_PointerInside = true;
    ApplyTint();
}

void Selectable::OnPointerUp(const PointerEvent&)
{
    m_PointerDown = false;
    ApplyTint();
}

} // namespace Engine
