#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Event.h"
#include "engine/ui/PointerEvent.h"

namespace Engine
{

class GameObject;
class Graphic;
class PointerHandler;

// Routes the pointer to the UI, once per input frame: each touch (the mouse button is
// touch 0) that goes down over a raycast-target graphic belongs to the UI from then on
// (the gestures never see it), and its press, drag and release go to the nearest
// handler on the hit graphic's object or its parents. The topmost graphic wins: the
// canvas with the highest sortingOrder, then the graphic drawn last within it.
// Hover follows the mouse and every touch that is down; the wheel scrolls what is
// under the mouse.
class UIEventSystem
{
public:
    static UIEventSystem& Instance();

    // Hooks the system into Input's frames; harmless when already hooked. Every enabled
    // Canvas calls it, so a scene with a canvas has a working UI.
    void Install();

    // The topmost graphic under the point (window pixels, origin top-left) that catches
    // pointer events, or null.
    Graphic* Raycast(glm::vec2 pixels) const;
    bool IsPointerOverUi(glm::vec2 pixels) const { return Raycast(pixels) != nullptr; }
    // The touch went down over the UI (false for unknown touches).
    bool IsTouchOverUi(int touchId) const;
    // Whether the latest touch that went down landed on the UI.
    bool LastPointerDownOverUi() const { return m_LastDownOverUi; }

    // Drops every reference to `handler` (called when it is disabled or destroyed).
    void Forget(const PointerHandler* handler);
    // One input frame of routing; Input::Update calls it after applying the events.
    void Route();
    // Forgets every pointer (tests, scene resets). Stays installed.
    void Reset();

    // A press that moves this far (window pixels) becomes a drag when something can be dragged.
    float dragThresholdPixels = 10.0f;

private:
    struct PointerState
    {
        int id = 0;
        PointerHandler* press = nullptr;
        PointerHandler* drag = nullptr;
        bool dragging = false;
        glm::vec2 pressPosition{0.0f};
        glm::vec2 lastPosition{0.0f};
    };

    void RouteBegan(int id, glm::vec2 position);
    void RouteMoved(PointerState& state, glm::vec2 position);
    void RouteEnded(std::size_t index, glm::vec2 position, bool released);
    void RouteHover();
    void RouteWheel();
    PointerEvent MakeEvent(const PointerState& state, glm::vec2 position) const;

    std::vector<PointerState> m_Pointers;
    std::vector<PointerHandler*> m_Hovered;
    bool m_LastDownOverUi = false;
    bool m_Installed = false;
};

} // namespace Engine
