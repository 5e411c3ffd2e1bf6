#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "app/varnel/UiScript.h"

namespace Engine
{
class Backend;
}

namespace Varnel
{
class AutopilotRun;
}

namespace VarnelApp
{

// Plays a script on the running game, a frame at a time, through the input layer only:
// taps and drags are touches, keys are key events, as a player's would be. The frame loop
// calls BeforeFrame before the backend reads input; the run ends once Done.
class UiScriptRunner
{
public:
    // How long a tap or an expect waits for what it names (a scene load takes about five
    // seconds), on the engine's clock: with --fixed-step, 1/60 s a frame.
    static constexpr double FindTimeoutSeconds = 12.0;

    explicit UiScriptRunner(UiScript script);
    ~UiScriptRunner();
    UiScriptRunner(const UiScriptRunner&) = delete;
    UiScriptRunner& operator=(const UiScriptRunner&) = delete;

    // Runs the steps that need no frame and feeds this frame's input for the current one.
    void BeforeFrame(Engine::Backend& backend, double realDeltaSeconds);
    bool Done() const { return m_Index >= m_Script.steps.size(); }
    bool Failed() const { return !m_Failure.empty(); }
    // "FILE:LINE: STEP: what went wrong".
    const std::string& Failure() const { return m_Failure; }
    // The run ended before the script did (the game quit, --frames ran out).
    void Stop(const std::string& why);

private:
    // True once the step is over; false when it needs this frame to run.
    bool Advance(const UiStep& step, Engine::Backend& backend, double realDeltaSeconds);
    bool Tap(const UiStep& step);
    bool Drag(const UiStep& step);
    bool Expect(const UiStep& step);
    bool PressKey(const UiStep& step);
    bool Screenshot(const UiStep& step, Engine::Backend& backend);
    bool Autopilot(double realDeltaSeconds);
    void Fail(const std::string& message);
    double Elapsed() const;

    UiScript m_Script;
    std::size_t m_Index = 0;
    bool m_Started = false; // the current step has begun
    double m_StepStart = 0.0;
    int m_Phase = 0;
    glm::vec2 m_At{0.0f};
    std::unique_ptr<Varnel::AutopilotRun> m_Pilot;
    std::string m_Failure;
};

} // namespace VarnelApp
