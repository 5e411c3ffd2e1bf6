#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/ui/PointerHandler.h"

namespace Engine
{

class Graphic;
class RectTransform;
class VerticalList;

// The common part of the controls: takes presses, and tints its target graphic with
// the colour of its current look. The target defaults to the graphic on the same object.
// Keys and the gamepad reach it through the FocusNavigator, which shows the focused one
// highlighted and ringed.
class Selectable : public Component, public PointerHandler
{
public:
    enum class SelectionState
    {
        Normal,
        Highlighted, // the pointer is over it, or it has the focus
        Pressed,     // pressed and the pointer still over it
        Disabled     // not interactable
    };

    // Awake: finds the target graphic on this object when none was authored.
    void Awake() override;
    // Start: a graphic added to the object after the control is found now.
    void Start() override;
    // OnEnable: the control can take the focus.
    void OnEnable() override;
    // OnDisable: pointer state and focus are dropped, so a re-enabled control starts Normal.
    void OnDisable() override;
    // LateUpdate: the target shows the colour of the current look.
    void LateUpdate() override;
    void RemapReferences(const ReferenceMap& map) override;

    // interactable, and no CanvasGroup above forbids it.
    bool IsInteractable() const;
    bool HasFocus() const;
    // The list it scrolls in, found when it is enabled; may be none.
    VerticalList* ScrollList() const { return m_ScrollList; }
    // Its own rectangle, found when it is enabled; may be none.
    RectTransform* GetRectTransform() const { return m_Rect; }

    // Return, Space or the gamepad's A with the focus here: what a tap does.
    virtual void OnSubmit() {}
    // An arrow with the focus here (screen directions, y down); true when the control used
    // it itself (a slider's value) rather than letting the focus move.
    virtual bool OnMove(glm::vec2 /*direction*/) { return false; }
    SelectionState CurrentState() const;
    Color StateColor(SelectionState state) const;

    bool HandlesPress() const override { return true; }
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    bool interactable = true;
    Graphic* targetGraphic = nullptr; // may be none: no tint
    Color normalColor = Color::White();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    // False keeps the focus away (a control with a key of its own, such as the flight's
    // pause, where the arrows steer and Return fires).
    bool navigable = true;
    // The control a screen focuses first when keys take it over.
    bool firstFocus = false;

protected:
    void ApplyTint();

    bool m_PointerInside = false;
    bool m_PointerDown = false;

private:
    VerticalList* m_ScrollList = nullptr;
    RectTransform* m_Rect = nullptr;
};

} // namespace Engine
