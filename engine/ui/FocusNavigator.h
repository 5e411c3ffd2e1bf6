#pragma once

#include <array>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Color.h"
#include "engine/core/Handle.h"

namespace Engine
{

class Canvas;
class GameObject;
class Graphic;
class Image;
class Selectable;

// Plays the UI without a pointer: arrow keys, the d-pad and the left stick move the focus
// to the nearest control in that direction (found from the layout, so screens need no
// wiring), Tab / Shift+Tab and the shoulder buttons step through the controls in reading
// order, Return, Space and the gamepad's A press the focused one. The way back (Escape,
// the gamepad's B) stays with the screens' back buttons.
//
// Only the controls of the top layer take the focus: those drawn above the topmost panel
// that covers the whole window, so a dialog keeps the focus inside it. Nothing has the
// focus until one of those keys is pressed, and a touch or click puts it away again, so
// pointer players never see the ring. When the focused control goes (its panel closed, a
// new screen loaded) the focus moves to the new top layer's first control: the one marked
// firstFocus, else the first in reading order, and ignores presses for a moment, so a
// press meant for what was there before does not land on it.
class FocusNavigator
{
public:
    static FocusNavigator& Instance();

    // One input frame, after the pointer routing: Input::Update calls it through the UI
    // event system. Keys it acts on are claimed, so the same press does not also fire.
    void Route();

    Selectable* Focused() const { return m_Focused; }
    // A key or button put the UI into pointer-less use.
    bool Active() const { return m_Active; }
    // Moves the focus there (and into pointer-less use); none puts the focus away.
    void Focus(Selectable* selectable);
    // The controls that can take the focus now, in reading order (top to bottom, then left
    // to right). Worked out on each call.
    const std::vector<Selectable*>& Candidates();

    // Selectable's OnEnable / OnDisable.
    void Register(Selectable& selectable);
    void Unregister(const Selectable& selectable);
    // Forgets the focus and the held keys (tests, scene resets); the registry stays.
    void Reset();

    Color ringColor{1.0f, 0.84f, 0.25f, 1.0f};
    float ringPadding = 8.0f;     // reference pixels around the control
    float repeatDelay = 0.45f;    // seconds a direction is held before it repeats
    float repeatInterval = 0.12f; // seconds between repeats
    float stickThreshold = 0.5f;  // stick deflection that counts as a direction press
    // Seconds a panel that took the focus by itself ignores Return, Space and A.
    float openingGrace = 0.4f;

private:
    enum class Request
    {
        None,
        Move,
        Next,
        Previous,
        Submit
    };

    Request ReadRequest(glm::vec2& direction);
    glm::vec2 HeldDirection() const;
    void CollectCandidates();
    bool IsCandidate(const Selectable& selectable) const;
    Selectable* First() const;
    Selectable* Nearest(glm::vec2 direction) const;
    Selectable* Step(int by) const;
    void ClaimNavigationKeys();
    void ScrollIntoView(Selectable& selectable);
    void PlaceRing();

    std::vector<Selectable*> m_Registered;
    std::vector<Selectable*> m_Candidates;
    std::vector<glm::vec2> m_CandidateCentres; // made with them, for sorting them
    std::vector<const Graphic*> m_TopLayer;
    std::vector<Canvas*> m_Canvases;
    std::vector<Graphic*> m_Graphics;
    Selectable* m_Focused = nullptr;
    bool m_Active = false;
    glm::vec2 m_HeldDirection{0.0f};
    float m_HeldSeconds = 0.0f;
    float m_NextRepeat = 0.0f;
    bool m_StickOut = false;
    float m_Grace = 0.0f;
    Handle<GameObject> m_Ring;
    Canvas* m_RingCanvas = nullptr;
    Image* m_RingImage = nullptr;
    std::array<Image*, 4> m_RingEdges{};
};

} // namespace Engine
