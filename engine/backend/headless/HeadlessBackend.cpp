/*
 * Drives the engine without a real window by passing simulated window, focus, mouse and touch
 * events to the engine's static entry points. Mouse points and touch fractions are first turned
 * into picture coordinates by the Screen layout in force at that moment, so the order of window
 * changes and presses matters.
 */
#include "engine/backend/headless/HeadlessBackend.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/WindowSettings.h"
#include "engine/input/Input.h"

namespace Engine
{

bool HeadlessBackend::Open()
{
    Application::SetHeadless(true);
    return true;
}

bool HeadlessBackend::SaveScreenshot(const std::filesystem::path& file)
{
    Log::Error("Cannot write screenshot {}: the headless backend draws nothing", file.string());
    return false;
}

void HeadlessBackend::SimulateWindow(glm::ivec2 window, glm::ivec2 drawable, bool fullScreen)
{
    WindowSettings::WindowChanged(window, drawable, fullScreen);
}

void HeadlessBackend::SimulateFocus(bool focused)
{
    Application::SetFocus(focused);
}

void HeadlessBackend::SimulateMouseDown(glm::vec2 windowPoint)
{
    Input::MouseDown(Screen::Layout().WindowToPicture(windowPoint));
}

// The layout is looked up afresh here, so a window change since the press can map the same point
// elsewhere.
void HeadlessBackend::SimulateMouseUp(glm::vec2 windowPoint)
{
    Input::MouseUp(Screen::Layout().WindowToPicture(windowPoint));
}

void HeadlessBackend::SimulateTouchDown(int id, glm::vec2 fraction)
{
    Input::TouchDown(id, Screen::Layout().FractionToPicture(fraction));
}

void HeadlessBackend::SimulateTouchUp(int id, glm::vec2 fraction)
{
    Input::TouchUp(id, Screen::Layout().FractionToPicture(fraction));
}

} // namespace Engine
