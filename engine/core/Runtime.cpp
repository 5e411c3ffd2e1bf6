/*
 * Advances the clock, then runs the engine's phases in a fixed order. Frame time is banked in
 * m_PhysicsAccumulator and spent in whole fixed steps, with the remainder carried into the next
 * frame.
 */
#include "engine/core/Runtime.h"

#include <vector>

#include "engine/core/Application.h"
#include "engine/core/MainThreadDispatcher.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace Engine
{

namespace
{
// Filled during static initialisation, from other files: made on first use.
std::vector<void (*)()>& ResetSteps()
{
    static std::vector<void (*)()> steps;
    return steps;
}
} // namespace

void Runtime::Step(double realDeltaSeconds)
{
    World& world = World::Instance();
    Time::BeginFrame(m_FixedStep ? FixedFrameSeconds : realDeltaSeconds);
    MainThreadDispatcher::Instance().RunDue(Time::RealTime());
    SceneManager::Tick();
    world.RunStarts();

    m_PhysicsAccumulator += Time::DeltaTime();
    const double fixed = Time::FixedDeltaTime();
    // The 1e-7 keeps rounding error from delaying a step that is due. It can leave the accumulator
    // just below zero, which is corrected after the loop.
    for (int step = 0; step < MaxPhysicsStepsPerFrame && m_PhysicsAccumulator + 1e-7 >= fixed; ++step)
    {
        m_PhysicsAccumulator -= fixed;
        world.RunFixedUpdate();
        if (m_PhysicsStep)
        {
            m_PhysicsStep();
        }
        world.RunStarts();
    }
    // With a fixed step of 0.02 s and 0.15 s banked, four steps spend 0.08 and the remaining 0.07
    // is dropped.
    if (m_PhysicsAccumulator > fixed)
    {
        m_PhysicsAccumulator = 0.0; // dropped steps of a stall are forgotten
    }
    if (m_PhysicsAccumulator < 0.0)
    {
        m_PhysicsAccumulator = 0.0;
    }

    world.RunUpdate();
    world.RunSequences();
    world.RunLateUpdate();
    world.FlushDestroyed();
    Time::EndFrame();
}

void Runtime::Reset()
{
    World::Instance().DestroyAll();
    SceneManager::UnregisterAll();
    MainThreadDispatcher::Instance().Clear();
    Time::Reset();
    Screen::Reset();
    Application::ResetFocus();
    // The installed m_PhysicsStep is not cleared, so it survives a reset.
    m_PhysicsAccumulator = 0.0;
    m_FixedStep = false;
    for (void (*step)() : ResetSteps())
    {
        step();
    }
}

bool Runtime::AddResetStep(void (*step)())
{
    ResetSteps().push_back(step);
    return true;
}

} // namespace Engine
