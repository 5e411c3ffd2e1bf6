#pragma once

#include <glm/vec2.hpp>

namespace Engine
{

enum class TouchPhase
{
    Began,      // the finger (or mouse button) went down this frame
    Moved,      // it moved this frame
    Stationary, // it is down and did not move this frame
    Ended,      // it was lifted this frame
    Canceled    // the system took it away this frame (window lost focus...)
};

// One finger on the screen, or the mouse with its left button held (id 0).
// Positions are window pixels, origin top-left, y down.
struct Touch
{
    int id = 0;
    glm::vec2 position{0.0f};
    glm::vec2 deltaPosition{0.0f}; // movement this frame, pixels
    glm::vec2 startPosition{0.0f};
    TouchPhase phase = TouchPhase::Began;
    // The touch began over a UI element; gestures ignore it for its whole life.
    bool overUi = false;

    bool IsDown() const { return phase != TouchPhase::Ended && phase != TouchPhase::Canceled; }
};

} // namespace Engine
