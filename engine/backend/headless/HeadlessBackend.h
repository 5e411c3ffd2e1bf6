#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Backend.h"

namespace Engine
{

// No window, no GPU, no sound: frames run as fast as the logic allows. Used by tests,
// the autopilot and tools. The pretend screen is Screen's size unless a window is
// simulated, which is laid out and takes the mouse exactly as the real window does.
class HeadlessBackend : public Backend
{
public:
    bool Open() override;
    void PollEvents() override {}
    void Render() override {}
    bool SaveScreenshot(const std::filesystem::path& file) override;
    void PaceFrame(double) override {}
    const char* Name() const override { return "headless"; }

    // A window of `window` points drawn in `drawable` pixels (twice as many on a 2x display),
    // as the window reports a resize or a change of full screen.
    void SimulateWindow(glm::ivec2 window, glm::ivec2 drawable, bool fullScreen = false);
    // The window gaining or losing the focus (false too when minimised).
    void SimulateFocus(bool focused);
    // The left mouse button at a window point (origin top-left), through the window's mapping.
    void SimulateMouseDown(glm::vec2 windowPoint);
    void SimulateMouseUp(glm::vec2 windowPoint);
    // A finger at a fraction of the window, through the window's mapping.
    void SimulateTouchDown(int id, glm::vec2 fraction);
    void SimulateTouchUp(int id, glm::vec2 fraction);
};

} // namespace Engine
