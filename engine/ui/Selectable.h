#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/ui/PointerHandler.h"

namespace Engine
{

class Graphic;

// The common part of the controls: takes presses, and tints its target graphic with
// the colour of its current look. The target defaults to the graphic on the same object.
class Selectable : public Component, public PointerHandler
{
public:
    enum class SelectionState
    {
        Normal,
        Highlighted, // the pointer is over it
        Pressed,     // pressed and the pointer still over it
        Disabled     // not interactable
    };

    // Awake: finds the target graphic on this object when none was authored.
    void Awake() override;
    // Start: a graphic added to the object after the control is found now.
    void Start() override;
    // OnDisable: pointer state is dropped, so a re-enabled control starts Normal.
    void OnDisable() override;
    // LateUpdate: the target shows the colour of the current look.
    void LateUpdate() override;
    void RemapReferences(const ReferenceMap& map) override;

    // interactable, and no CanvasGroup above forbids it.
    bool IsInteractable() const;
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

protected:
    void ApplyTint();

    bool m_PointerInside = false;
    bool m_PointerDown = false;
};

} // namespace Engine
