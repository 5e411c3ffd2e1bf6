#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"

namespace Engine
{

class Application
{
public:
    // Ends the run after the current frame.
    static void Quit() { m_QuitRequested = true; }
    static bool QuitRequested() { return m_QuitRequested; }
    static void ClearQuit() { m_QuitRequested = false; }

    // Hands the address to the desktop (the window backend installs the opener); the
    // last one asked for is kept so that tests and headless runs can see it.
    static void OpenURL(const std::string& url);
    static const std::string& LastOpenedURL() { return m_LastOpenedURL; }
    static void SetURLOpener(std::function<void(const std::string&)> opener) { m_Opener = std::move(opener); }

    static bool IsHeadless() { return m_Headless; }
    static void SetHeadless(bool headless) { m_Headless = headless; }

    // Whether the window has the player's attention: false while it is in the background
    // or minimised. The window backend reports each change; headless runs stay focused.
    static bool HasFocus() { return m_Focused; }
    // Raises OnFocusChanged when the focus changes.
    static void SetFocus(bool focused);
    static Event<bool>& OnFocusChanged() { return m_OnFocusChanged; }
    // Focused again, with no one listening (a fresh engine).
    static void ResetFocus();

    // The first screen that takes input is up, as a phone app reports itself fully drawn.
    // The window backend logs the time of the next frame it presents, once per run, so
    // start-up can be measured from outside the process.
    static void ReportFullyDrawn();
    // True once after ReportFullyDrawn, for the backend that presents the frame.
    static bool TakeFullyDrawn();
    // Seconds since the program started (its static initialisation).
    static double SecondsSinceStart();

private:
    inline static bool m_QuitRequested = false;
    inline static bool m_Headless = true;
    inline static bool m_Focused = true;
    inline static Event<bool> m_OnFocusChanged;
    inline static bool m_FullyDrawnPending = false;
    inline static bool m_FullyDrawnReported = false;
    inline static std::string m_LastOpenedURL;
    inline static std::function<void(const std::string&)> m_Opener;
};

} // namespace Engine
