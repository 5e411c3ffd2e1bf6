#pragma once

#include <functional>

namespace Engine
{

// One frame of the engine, in the order of the engine contract: due completions of
// services, a pending scene switch, Start of new components, physics steps
// (FixedUpdate, triggers), Update, sequences, LateUpdate, deferred destruction.
// Backends call Step once per frame after reading input and before drawing.
class Runtime
{
public:
    static void Step(double realDeltaSeconds);

    // Every frame counts as exactly 1/60 s of real time, whatever the wall clock says.
    static void SetFixedStep(bool fixedStep) { m_FixedStep = fixedStep; }
    static bool FixedStep() { return m_FixedStep; }
    static constexpr double FixedFrameSeconds = 1.0 / 60.0;

    // The physics module installs its step here (trigger detection after FixedUpdate).
    static void SetPhysicsStep(std::function<void()> step) { m_PhysicsStep = std::move(step); }

    // Physics steps may run at most this many times in one frame, so a long stall
    // does not snowball.
    static constexpr int MaxPhysicsStepsPerFrame = 4;

    // Back to a fresh start: destroys every object, clears the scenes, clocks, pending
    // completions and screen settings, then runs every reset step (the input, the render
    // settings). For tests and tools.
    static void Reset();
    // A module above the core puts its own statics back with every Reset, after the
    // objects are gone. Registered once, at static initialisation, by the file that
    // defines those statics, so a program that has them has their reset too.
    static bool AddResetStep(void (*step)());

private:
    inline static bool m_FixedStep = false;
    inline static double m_PhysicsAccumulator = 0.0;
    inline static std::function<void()> m_PhysicsStep;
};

} // namespace Engine
