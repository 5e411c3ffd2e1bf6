/*
 * Turns each frame's touches into press, drag, click, hover and wheel calls on handlers. Route
 * first drops dead pointers, then walks the touches, then refreshes hover, wheel and focus. A
 * touch that lands on a graphic gets a PointerState in m_Pointers, which picks its handlers once
 * and holds them while the touch lasts, wherever it moves. Callbacks can lead back into Forget, so
 * several steps check the stored pointers again after a callback.
 */
#include "engine/ui/UIEventSystem.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"

namespace Engine
{

namespace
{
bool Catches(const Graphic& graphic, glm::vec2 pixels)
{
    if (!graphic.raycastTarget || !graphic.IsActiveAndEnabled() || !graphic.GroupsBlockRaycasts())
    {
        return false;
    }
    const RectTransform* rect = graphic.GetRectTransform();
    if (!rect || !rect->ScreenRect().Contains(pixels))
    {
        return false;
    }
    Rect clip;
    // A false ClipRect means there is no clip to test, so the graphic's own rectangle decides
    // alone.
    return !graphic.ClipRect(clip) || clip.Contains(pixels);
}

// Searches from the hit object upwards and takes the first enabled handler that wants the event;
// one that is disabled or declines is passed over, so a parent can still take it.
template <typename Wants> PointerHandler* FindHandler(const Graphic* hit, Wants wants)
{
    for (const GameObject* object = hit ? &hit->GetGameObject() : nullptr; object; object = object->Parent())
    {
        for (const auto& component : object->Components())
        {
            auto* handler = dynamic_cast<PointerHandler*>(component.get());
            if (handler && component->IsActiveAndEnabled() && wants(*handler))
            {
                return handler;
            }
        }
        // Tested after the components, so a handler on the canvas object itself is still found,
        // but nothing above it is.
        if (object->GetComponent<Canvas>())
        {
            break;
        }
    }
    return nullptr;
}

PointerHandler* PressHandler(const Graphic* hit)
{
    return FindHandler(hit, [](const PointerHandler& h) { return h.HandlesPress(); });
}
} // namespace

UIEventSystem& UIEventSystem::Instance()
{
    static UIEventSystem instance;
    return instance;
}

void UIEventSystem::Install()
{
    if (m_Installed)
    {
        return;
    }
    m_Installed = true;
    Input::OnPointerFrame().Add([this] { Route(); }, this);
}

Graphic* UIEventSystem::Raycast(glm::vec2 pixels) const
{
    const std::vector<Canvas*> canvases = Canvas::SortedCanvases();
    std::vector<Graphic*> graphics;
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas)
    {
        graphics.clear();
        (*canvas)->CollectGraphics(graphics);
        for (auto graphic = graphics.rbegin(); graphic != graphics.rend(); ++graphic)
        {
            if (Catches(**graphic, pixels))
            {
                return *graphic;
            }
        }
    }
    return nullptr;
}

bool UIEventSystem::IsTouchOverUi(int touchId) const
{
    const Touch* touch = Input::GetTouch(touchId);
    return touch && touch->overUi;
}

void UIEventSystem::Forget(const PointerHandler* handler)
{
    for (PointerState& state : m_Pointers)
    {
        // The entry is kept with null handlers rather than erased, so the touch stays tracked to
        // its end and simply reaches nobody.
        state.press = state.press == handler ? nullptr : state.press;
        state.drag = state.drag == handler ? nullptr : state.drag;
    }
    std::erase(m_Hovered, handler);
}

void UIEventSystem::Reset()
{
    m_Pointers.clear();
    m_Hovered.clear();
    m_LastDownOverUi = false;
}

PointerEvent UIEventSystem::MakeEvent(const PointerState& state, glm::vec2 position) const
{
    return PointerEvent{state.id, position, state.pressPosition, position - state.lastPosition, 0.0f};
}

void UIEventSystem::Route()
{
    // Pointers whose touch is gone without an end (input was reset) are dropped quietly.
    std::erase_if(m_Pointers, [](const PointerState& s) { return Input::GetTouch(s.id) == nullptr; });
    const std::vector<Touch> touches = Input::Touches();
    for (const Touch& touch : touches)
    {
        if (touch.phase == TouchPhase::Began)
        {
            RouteBegan(touch.id, touch.position);
            continue;
        }
        auto state = std::find_if(m_Pointers.begin(), m_Pointers.end(),
                                  [&](const auto& s) { return s.id == touch.id; });
        // A touch that went down off the UI has no state and stays ignored, even if it later
        // slides over a graphic.
        if (state == m_Pointers.end())
        {
            continue;
        }
        // The move is routed before the end, so the last stretch of a release can still reach
        // OnDrag, or cross the threshold and prevent a click.
        RouteMoved(*state, touch.position);
        if (!touch.IsDown())
        {
            RouteEnded(static_cast<std::size_t>(state - m_Pointers.begin()), touch.position,
                       touch.phase == TouchPhase::Ended);
        }
    }
    RouteHover();
    RouteWheel();
    FocusNavigator::Instance().Route();
}

void UIEventSystem::RouteBegan(int id, glm::vec2 position)
{
    const Graphic* hit = Raycast(position);
    m_LastDownOverUi = hit != nullptr;
    if (!hit)
    {
        return;
    }
    // Claimed for any hit, even when no handler is found: a plain graphic still keeps the touch
    // from what lies behind it.
    Input::ClaimTouch(id);
    PointerState state;
    state.id = id;
    state.press = PressHandler(hit);
    state.drag = FindHandler(hit, [](const PointerHandler& h) { return h.HandlesDrag(); });
    state.pressPosition = position;
    state.lastPosition = position;
    // Stored before OnPointerDown runs, so Forget can reach the entry if the callback disables the
    // handler.
    m_Pointers.push_back(state);
    if (state.press)
    {
        state.press->OnPointerDown(MakeEvent(state, position));
    }
}

void UIEventSystem::RouteMoved(PointerState& state, glm::vec2 position)
{
    // Measured from the press position, so slow movement adds up. With a threshold of 10, a move
    // of (6, 8) has length 10 and starts the drag.
    if (!state.dragging && state.drag && glm::length(position - state.pressPosition) >= dragThresholdPixels)
    {
        state.dragging = true;
        // The press turns into a drag: whatever was pressed is let go without a click.
        if (PointerHandler* pressed = state.press; pressed && pressed != state.drag)
        {
            state.press = nullptr;
            pressed->OnPointerUp(MakeEvent(state, position));
        }
        // OnPointerUp may have made Forget clear the drag handler, hence the second check.
        if (state.drag)
        {
            state.drag->OnBeginDrag(MakeEvent(state, position));
        }
    }
    // Also runs in the frame that starts the drag, with the delta of that frame only: moving 100,
    // 104, 112 along x starts at 112 with a delta of 8, not 12.
    if (state.dragging && state.drag && position != state.lastPosition)
    {
        state.drag->OnDrag(MakeEvent(state, position));
    }
    state.lastPosition = position;
}

void UIEventSystem::RouteEnded(std::size_t index, glm::vec2 position, bool released)
{
    // Copied because the erase invalidates references into m_Pointers; Route does not use its
    // iterator after this call.
    const PointerState state = m_Pointers[index];
    m_Pointers.erase(m_Pointers.begin() + static_cast<std::ptrdiff_t>(index));
    const PointerEvent event = MakeEvent(state, position);
    if (state.dragging)
    {
        if (state.drag)
        {
            state.drag->OnEndDrag(event);
        }
        // A handler that took both press and drag kept its press through the drag, so its
        // OnPointerUp comes here, after OnEndDrag and without a click.
        if (state.press == state.drag && state.press)
        {
            state.press->OnPointerUp(event);
        }
        return;
    }
    if (!state.press)
    {
        return;
    }
    m_Pointers.push_back(state); // keeps Forget able to reach it during the callbacks
    state.press->OnPointerUp(event);
    // Read from the list, not the copy, because Forget clears only the listed entry; null here
    // means the handler went away during OnPointerUp.
    PointerHandler* stillPressed = m_Pointers.back().press;
    m_Pointers.pop_back();
    // A click needs a real end, not a cancel, and a release that resolves to the same handler. The
    // graphic may differ: press a button's label, release on its background, and it still clicks.
    if (released && stillPressed && PressHandler(Raycast(position)) == stillPressed)
    {
        stillPressed->OnPointerClick(event);
    }
}

void UIEventSystem::RouteHover()
{
    std::vector<glm::vec2> points;
    if (Input::MousePresent())
    {
        points.push_back(Input::MousePosition());
    }
    for (const Touch& touch : Input::Touches())
    {
        // The mouse's own touch is skipped because the mouse position is already in the list.
        if (touch.IsDown() && touch.overUi && touch.id != Input::MouseTouchId)
        {
            points.push_back(touch.position);
        }
    }
    std::vector<PointerHandler*> hovered;
    for (glm::vec2 point : points)
    {
        PointerHandler* handler = PressHandler(Raycast(point));
        // Two pointers on one handler count once, so it exits only when the last of them leaves.
        if (handler && std::find(hovered.begin(), hovered.end(), handler) == hovered.end())
        {
            hovered.push_back(handler);
        }
    }
    // Hover events carry the mouse position and id 0 even when a finger caused them.
    const PointerEvent event{0, Input::MousePosition(), Input::MousePosition(), glm::vec2(0.0f), 0.0f};
    const std::vector<PointerHandler*> previous = m_Hovered;
    m_Hovered = hovered;
    for (PointerHandler* handler : previous)
    {
        if (std::find(hovered.begin(), hovered.end(), handler) == hovered.end())
        {
            handler->OnPointerExit(event);
        }
    }
    for (PointerHandler* handler : hovered)
    {
        if (std::find(previous.begin(), previous.end(), handler) == previous.end())
        {
            handler->OnPointerEnter(event);
        }
    }
}

void UIEventSystem::RouteWheel()
{
    if (Input::WheelDelta() == 0.0f || !Input::MousePresent())
    {
        return;
    }
    const Graphic* hit = Raycast(Input::MousePosition());
    if (!hit)
    {
        return;
    }
    // Claimed before looking for a handler, so a graphic that cannot scroll still consumes the
    // wheel.
    Input::ClaimWheel();
    if (PointerHandler* handler = FindHandler(hit, [](const PointerHandler& h) { return h.HandlesScroll(); }))
    {
        const glm::vec2 at = Input::MousePosition();
        handler->OnScroll(PointerEvent{0, at, at, glm::vec2(0.0f), Input::WheelDelta()});
    }
}

} // namespace Engine
