#pragma once

#include <map>
#include <string>

#include "engine/core/Component.h"

namespace Engine
{

class CanvasGroup;

// A panel shown and hidden by a bool parameter (parameterName, "Show" by default):
// true grows and fades it in, false shrinks and fades it out, over `duration` seconds
// of real time, so it animates while the game is paused. Only a panel being shown
// catches pointer events. Uses the object's CanvasGroup (adds one when missing) and its
// Transform's local scale.
class AnimatedPanel : public Component
{
public:
    // Awake: the panel starts fully shown or fully hidden, as startShown says.
    void Awake() override;
    // Update: one real-time step of the animation.
    void Update() override;
    void RemapReferences(const ReferenceMap& map) override;

    // Any bool parameter may be set; the one named parameterName drives the panel.
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void Show() { SetBool(parameterName, true); }
    void Hide() { SetBool(parameterName, false); }
    bool IsShown() const { return GetBool(parameterName); }
    // 0 fully hidden .. 1 fully shown.
    float Progress() const { return m_Progress; }
    bool IsAnimating() const { return m_Progress != (IsShown() ? 1.0f : 0.0f); }

    std::string parameterName = "Show";
    bool startShown = false;
    float duration = 0.25f;   // real seconds from hidden to shown
    float hiddenScale = 0.8f; // local scale when hidden

private:
    void Apply();

    std::map<std::string, bool> m_Parameters;
    float m_Progress = 0.0f;
    CanvasGroup* m_Group = nullptr;
};

} // namespace Engine
