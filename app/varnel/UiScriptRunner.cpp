/*
 * Plays the parsed steps one after another by sending touch and key events to the engine's input.
 * BeforeFrame hands the current step to Advance, which calls the function for its kind; false
 * means call again next frame, true that the step is over. m_Phase and m_StepStart carry a step's
 * progress between those calls and are reset when a step starts. A failure records its message and
 * moves m_Index past the last step, so Done holds from then on.
 */
#include "app/varnel/UiScriptRunner.h"

#include <iostream>

#include <spdlog/fmt/fmt.h>

#include "app/autopilot/AutopilotRun.h"
#include "app/varnel/UiScreen.h"
#include "engine/core/Application.h"
#include "engine/core/Backend.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Selectable.h"
#include "game/mission/GameplayManager.h"

namespace VarnelApp
{

namespace
{
// Apart from the mouse (touch 0) and the bot's finger, so a script's touch is its own.
constexpr int Finger = 5;
// A drag moves over this many frames, slow enough for the pan to follow every step.
constexpr int DragFrames = 12;
// A drag's numbers are pixels of the portrait screen the game is laid out for.
constexpr float LayoutWidth = 720.0f;
constexpr float LayoutHeight = 1280.0f;
// How many of the shown texts a failed expect lists.
constexpr std::size_t ShownTextsListed = 16;

std::string Listed(const std::vector<Engine::Selectable*>& buttons)
{
    std::string listed;
    for (const Engine::Selectable* button : buttons)
    {
        listed += (listed.empty() ? "" : ", ") + UiScreen::PathOf(*button);
    }
    return listed;
}
} // namespace

UiScriptRunner::UiScriptRunner(UiScript script) : m_Script(std::move(script))
{
}

// Defined here, where AutopilotRun is a complete type, because destroying the unique_ptr needs
// that and the header only declares the class.
UiScriptRunner::~UiScriptRunner() = default;

double UiScriptRunner::Elapsed() const
{
    return Engine::Time::RealTime() - m_StepStart;
}

void UiScriptRunner::Fail(const std::string& message)
{
    const UiStep& step = m_Script.steps[m_Index];
    m_Failure = fmt::format("{}:{}: {}: {}", m_Script.file, step.line, step.source, message);
    m_Index = m_Script.steps.size();
}

void UiScriptRunner::Stop(const std::string& why)
{
    if (Done())
    {
        return;
    }
    // Nothing stays pressed for whatever runs after (a test's next game, the quit's frames).
    const UiStep& step = m_Script.steps[m_Index];
    // The phases in which the finger is down: a tap between its two events, a drag from phase 1,
    // after the touch down, to phase 13, where the touch up is still to come.
    if ((step.kind == UiStep::Kind::Tap && m_Phase == 1) ||
        (step.kind == UiStep::Kind::Drag && m_Phase >= 1 && m_Phase <= DragFrames + 1))
    {
        Engine::Input::TouchCancel(Finger);
    }
    if (step.kind == UiStep::Kind::Key && m_Phase == 1)
    {
        Engine::Input::KeyUp(step.key);
    }
    m_Pilot.reset();
    Fail(why);
}

void UiScriptRunner::BeforeFrame(Engine::Backend& backend, double realDeltaSeconds)
{
    // A step that ends without needing a frame lets the next begin in the same call, so several
    // expects can pass in one frame.
    while (!Done())
    {
        if (!m_Started)
        {
            m_Started = true;
            m_StepStart = Engine::Time::RealTime();
            m_Phase = 0;
        }
        if (!Advance(m_Script.steps[m_Index], backend, realDeltaSeconds) || Done())
        {
            return;
        }
        ++m_Index;
        m_Started = false;
    }
}

bool UiScriptRunner::Advance(const UiStep& step, Engine::Backend& backend, double realDeltaSeconds)
{
    switch (step.kind)
    {
    case UiStep::Kind::Tap:
        return Tap(step);
    case UiStep::Kind::Drag:
        return Drag(step);
    case UiStep::Kind::Wait:
        // The small allowance keeps rounding in the clock from costing one more frame; "wait 0"
        // ends at once.
        return Elapsed() >= step.numbers[0] - 1e-6;
    case UiStep::Kind::Expect:
        return Expect(step);
    case UiStep::Kind::Key:
        return PressKey(step);
    case UiStep::Kind::Screenshot:
        return Screenshot(step, backend);
    case UiStep::Kind::Autopilot:
        return Autopilot(realDeltaSeconds);
    }
    return true;
}

bool UiScriptRunner::Tap(const UiStep& step)
{
    // Down, up and done take three calls, so the press goes in on one frame and the release on the
    // next.
    if (m_Phase == 1)
    {
        Engine::Input::TouchUp(Finger, m_At);
        m_Phase = 2;
        return false;
    }
    if (m_Phase == 2)
    {
        return true; // the release went in last frame: the click has happened
    }
    const UiScreen::Found found = UiScreen::Buttons(step.text);
    // More than one match fails at once, as waiting need not settle which was meant; with no match
    // the search repeats each frame until the time runs out.
    if (found.tappable.size() > 1)
    {
        Fail(fmt::format("{} visible buttons match ({}); name one as Parent/Name", found.tappable.size(),
                         Listed(found.tappable)));
        return false;
    }
    if (found.tappable.size() == 1)
    {
        // Kept so that the release lands where the press did, even if the button moves in between.
        m_At = UiScreen::Centre(*found.tappable.front());
        Engine::Input::TouchDown(Finger, m_At);
        m_Phase = 1;
        return false;
    }
    if (Elapsed() >= FindTimeoutSeconds)
    {
        std::string message = "no visible button with that label or name";
        if (!found.blocked.empty())
        {
            message += fmt::format(" that can be tapped ({} disabled or covered)", Listed(found.blocked));
        }
        Fail(message);
    }
    return false;
}

bool UiScriptRunner::Drag(const UiStep& step)
{
    // Each axis scales by itself: in a 1080 x 1920 window both factors are 1.5, so an X of 360
    // becomes 540.
    const glm::vec2 scale(Engine::Screen::Width() / LayoutWidth, Engine::Screen::Height() / LayoutHeight);
    const glm::vec2 from = glm::vec2(step.numbers[0], step.numbers[1]) * scale;
    const glm::vec2 by = glm::vec2(step.numbers[2], step.numbers[3]) * scale;
    if (m_Phase == 0)
    {
        Engine::Input::TouchDown(Finger, from);
    }
    else if (m_Phase <= DragFrames)
    {
        // Phase 1 moves a twelfth of the way and phase 12 reaches the end: a DX of 120 layout
        // pixels goes 10 a frame. Phase 13 lifts the finger there and phase 14 ends the step.
        Engine::Input::TouchMove(Finger, from + by * (static_cast<float>(m_Phase) / DragFrames));
    }
    else if (m_Phase == DragFrames + 1)
    {
        Engine::Input::TouchUp(Finger, from + by);
    }
    else
    {
        return true;
    }
    ++m_Phase;
    return false;
}

bool UiScriptRunner::Expect(const UiStep& step)
{
    // Looked for before the clock is checked, so text that turns up just as the time runs out
    // still counts.
    if (UiScreen::TextShown(step.text))
    {
        return true;
    }
    if (Elapsed() < FindTimeoutSeconds)
    {
        return false;
    }
    std::string shown;
    const std::vector<std::string> texts = UiScreen::ShownTexts();
    for (std::size_t i = 0; i < texts.size() && i < ShownTextsListed; ++i)
    {
        shown += (shown.empty() ? "\"" : ", \"") + texts[i] + "\"";
    }
    if (texts.size() > ShownTextsListed)
    {
        shown += ", ...";
    }
    Fail(fmt::format("no visible text contains it after {:g} s (shown: {})", FindTimeoutSeconds,
                     shown.empty() ? "nothing" : shown));
    return false;
}

bool UiScriptRunner::PressKey(const UiStep& step)
{
    // Press and release go in on separate frames, so the key is down for one frame between.
    if (m_Phase == 0)
    {
        Engine::Input::KeyDown(step.key);
    }
    else if (m_Phase == 1)
    {
        Engine::Input::KeyUp(step.key);
    }
    else
    {
        return true;
    }
    ++m_Phase;
    return false;
}

bool UiScriptRunner::Screenshot(const UiStep& step, Engine::Backend& backend)
{
    if (Engine::Time::FrameCount() == 0)
    {
        return false; // nothing drawn yet
    }
    if (Engine::Application::IsHeadless())
    {
        Fail("a run without a window draws nothing (leave out --headless; with no display an "
             "offscreen window draws it)");
        return false;
    }
    if (!backend.SaveScreenshot(step.text))
    {
        Fail("the picture could not be written (see varnel.log)");
        return false;
    }
    return true;
}

bool UiScriptRunner::Autopilot(double realDeltaSeconds)
{
    // Made once, when a mission exists, then kept over the frames the flight takes; its first tick
    // comes in the same call.
    if (!m_Pilot)
    {
        if (!Varnel::GameplayManager::Instance())
        {
            if (Elapsed() >= FindTimeoutSeconds)
            {
                Fail("no mission on screen for the bot to fly");
            }
            return false;
        }
        m_Pilot = std::make_unique<Varnel::AutopilotRun>(0, 0);
        m_Pilot->TakeOverMission();
    }
    // The frame loop starts the input frame (the window's backend, or the loop when headless).
    m_Pilot->Tick(static_cast<float>(realDeltaSeconds), false);
    if (!m_Pilot->Done())
    {
        return false;
    }
    std::cout << m_Pilot->ResultJson() << std::endl;
    // Dropped so that a later autopilot step starts with a new one.
    m_Pilot.reset();
    return true;
}

} // namespace VarnelApp
