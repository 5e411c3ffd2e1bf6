#pragma once

#include "engine/ui/PointerEvent.h"

namespace Engine
{

// Implemented by UI components that react to the pointer. The UIEventSystem hit-tests
// graphics and hands each event to the nearest handler, on the hit object or a parent,
// that takes that kind of event. A handler component must call
// UIEventSystem::Instance().Forget(this) when it is disabled, so no event reaches it
// afterwards.
class PointerHandler
{
public:
    virtual ~PointerHandler() = default;

    // Press, release and click (release over the same handler as the press).
    virtual bool HandlesPress() const { return false; }
    virtual void OnPointerEnter(const PointerEvent& /*event*/) {}
    virtual void OnPointerExit(const PointerEvent& /*event*/) {}
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    // Released, or taken away by a drag: no click follows a cancel.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}

    // A press that moves past the drag threshold becomes a drag of the nearest drag handler.
    virtual bool HandlesDrag() const { return false; }
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}

    virtual bool HandlesScroll() const { return false; }
    virtual void OnScroll(const PointerEvent& /*event*/) {}
};

} // namespace Engine
