#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/Touch.h"

namespace Engine
{

// What the gesture recognizers see of one frame of input: everything the UI did not
// take for itself.
struct InputFrame
{
    std::vector<Touch> touches; // touches not over the UI, pixels
    float wheel = 0.0f;         // wheel notches this frame, positive away from the user
    glm::vec2 steer{0.0f};      // keyboard and left stick, each axis -1..1, y up
    bool tapButton = false;     // a fire key (Return, Ctrl, gamepad A) went down this frame
    float deltaTime = 0.0f;     // real seconds since the previous input frame
    // Screen units per window pixel: velocities are in pixels of a 720 x 1280 screen,
    // so steering feels the same at any window size.
    float unitsPerPixel = 1.0f;
    glm::vec2 focus{360.0f, 640.0f}; // where pointer-less gestures happen: the window centre
    bool invertVertical = false;
};

} // namespace Engine
