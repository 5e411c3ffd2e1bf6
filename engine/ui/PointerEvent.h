#pragma once

#include <glm/vec2.hpp>

namespace Engine
{

// One pointer event of the UI. Positions and deltas are window pixels, origin top-left.
struct PointerEvent
{
    int pointerId = 0;
    glm::vec2 position{0.0f};
    glm::vec2 pressPosition{0.0f};
    glm::vec2 delta{0.0f}; // movement since the previous drag event
    float scroll = 0.0f;   // wheel notches, positive away from the user
};

} // namespace Engine
