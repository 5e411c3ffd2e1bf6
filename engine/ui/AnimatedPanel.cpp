/*
 * Drives a panel's scale, alpha and pointer blocking from one progress value between 0 and 1.
 * SetBool() only changes the target; Update() moves the progress towards it and Apply() writes the
 * result out.
 */
#include "engine/ui/AnimatedPanel.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/ReferenceMap.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"

namespace Engine
{

void AnimatedPanel::Awake()
{
    m_Group = GetComponent<CanvasGroup>();
    if (!m_Group)
    {
        m_Group = &GetGameObject().AddComponent<CanvasGroup>();
    }
    // A value set through SetBool() before Awake wins over startShown.
    if (!m_Parameters.contains(parameterName))
    {
        m_Parameters[parameterName] = startShown;
    }
    m_Progress = IsShown() ? 1.0f : 0.0f;
    Apply();
}

void AnimatedPanel::RemapReferences(const ReferenceMap& map)
{
    map.Remap(m_Group);
}

void AnimatedPanel::SetBool(const std::string& name, bool value)
{
    m_Parameters[name] = value;
    if (m_Group && name == parameterName)
    {
        Apply(); // a hidden panel stops catching the pointer at once, not when faded
    }
}

bool AnimatedPanel::GetBool(const std::string& name) const
{
    const auto found = m_Parameters.find(name);
    return found != m_Parameters.end() && found->second;
}

void AnimatedPanel::Update()
{
    const float target = IsShown() ? 1.0f : 0.0f;
    // Exact comparison works here because min and max below land on the target itself.
    if (m_Progress == target)
    {
        return;
    }
    // A duration of 0.25 and a frame of 0.05 s give a step of 0.2; zero or less finishes in one
    // step.
    const float step = duration > 0.0f ? Time::UnscaledDeltaTime() / duration : 1.0f;
    m_Progress =
        target > m_Progress ? std::min(target, m_Progress + step) : std::max(target, m_Progress - step);
    Apply();
}

void AnimatedPanel::Apply()
{
    // Ease out: fast start, gentle landing, both ways.
    const float eased = 1.0f - (1.0f - m_Progress) * (1.0f - m_Progress);
    // Progress 0.5 eases to 0.75, so a hiddenScale of 0.8 gives 0.95.
    const float scale = hiddenScale + (1.0f - hiddenScale) * eased;
    GetTransform().SetLocalScale(glm::vec3(scale, scale, 1.0f));
    if (m_Group)
    {
        m_Group->alpha = eased;
        m_Group->blocksRaycasts = IsShown();
        m_Group->interactable = IsShown();
    }
}

} // namespace Engine
