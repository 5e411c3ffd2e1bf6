/*
 * Holds process-wide state in static members: focus, the fully drawn report and the last address
 * opened.
 */
#include "engine/core/Application.h"

#include <chrono>

#include "engine/core/Log.h"

namespace Engine
{

namespace
{
// Set during static initialisation, so code that runs before then in another translation unit must
// not ask for the elapsed time.
const std::chrono::steady_clock::time_point g_ProgramStart = std::chrono::steady_clock::now();
} // namespace

double Application::SecondsSinceStart()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - g_ProgramStart).count();
}

void Application::SetFocus(bool focused)
{
    if (focused == m_Focused)
    {
        return;
    }
    // Stored before raising, so a handler that calls HasFocus sees the new value.
    m_Focused = focused;
    m_OnFocusChanged.Raise(focused);
}

void Application::ResetFocus()
{
    m_Focused = true;
    m_OnFocusChanged.Clear();
}

void Application::ReportFullyDrawn()
{
    if (!m_FullyDrawnReported)
    {
        m_FullyDrawnPending = true;
    }
}

bool Application::TakeFullyDrawn()
{
    if (!m_FullyDrawnPending)
    {
        return false;
    }
    m_FullyDrawnPending = false;
    // Latches the report: later ReportFullyDrawn calls no longer set the pending flag.
    m_FullyDrawnReported = true;
    return true;
}

void Application::OpenURL(const std::string& url)
{
    m_LastOpenedURL = url;
    if (m_Opener)
    {
        m_Opener(url);
        return;
    }
    Log::Info("Open URL: {}", url);
}

} // namespace Engine
