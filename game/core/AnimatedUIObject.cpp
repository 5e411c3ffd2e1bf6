/*
 * Drives a panel through its animator's bool and its object's active flag. A hide leaves the
 * switch-off to DeactivateLater, whose handle in m_Pending lets the next request cancel it. Both
 * ways of switching off end in ToggleActive(bool), which raises OnInvisible only when the panel
 * really was active.
 */
#include "game/core/AnimatedUIObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/ReferenceMap.h"
#include "engine/ui/AnimatedPanel.h"

namespace Varnel
{

void AnimatedUIObject::SetShown(Engine::GameObject* panel, bool shown)
{
    if (!panel)
    {
        return;
    }
    if (AnimatedUIObject* animated = panel->GetComponent<AnimatedUIObject>(); animated && animated->animator)
    {
        animated->ToggleVisibility(shown);
        return;
    }
    panel->SetActive(shown);
}

void AnimatedUIObject::ToggleVisibility(bool value)
{
    // Recorded even without an animator, so that the ToggleActive without an argument can still
    // apply it.
    m_State = value;
    if (!animator)
    {
        return;
    }
    // A hide that is still waiting must be cancelled, or it would switch off a panel that has been
    // shown again meanwhile.
    if (m_Pending != 0)
    {
        StopSequence(m_Pending);
        m_Pending = 0;
    }
    if (value)
    {
        ToggleActive(true);
        animator->SetBool(animationVariableName, true);
        return;
    }
    if (!GetGameObject().ActiveInHierarchy())
    {
        return; // hidden already: nothing to animate, nothing to announce
    }
    if (disableIfInactive)
    {
        m_Pending = StartSequence(DeactivateLater());
    }
    animator->SetBool(animationVariableName, false);
}

void AnimatedUIObject::ToggleVisibility()
{
    if (animator)
    {
        animator->SetBool(animationVariableName, !animator->GetBool(animationVariableName));
    }
}

void AnimatedUIObject::ToggleActive(bool value)
{
    Engine::GameObject& panel = GetGameObject();
    const bool wasActive = panel.ActiveSelf();
    panel.SetActive(value);
    if (!value && wasActive)
    {
        OnInvisible.Raise();
    }
}

void AnimatedUIObject::ToggleActive()
{
    if (GetGameObject().ActiveSelf() != m_State)
    {
        ToggleActive(m_State);
    }
}

Engine::Sequence AnimatedUIObject::DeactivateLater()
{
    co_await Engine::WaitRealSeconds{delayToInactive};
    // Cleared before the switch-off: a subscriber of OnInvisible may show the panel again, and
    // must not find the handle of the sequence that is calling it.
    m_Pending = 0;
    ToggleActive(false);
}

void AnimatedUIObject::RemapReferences(const Engine::ReferenceMap& map)
{
    map.Remap(animator);
}

} // namespace Varnel
