#include "engine/core/FramePacer.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"

namespace Engine
{

namespace
{
// Vertical sync that holds never presents faster than the display refreshes; frames a
// quarter quicker than that on average, over a whole check, are not being held.
constexpr double VSyncSlowestShare = 0.75;
// The margin's share of the mean lateness of a sleep: room for the usual spread.
constexpr double MarginOverLateness = 1.5;
constexpr double MinSpinSeconds = 0.00005;
} // namespace

FramePacer::FramePacer()
    : FramePacer(&FrameLoop::MonotonicSeconds,
                 [](double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); })
{
}

FramePacer::FramePacer(Clock clock, Sleep sleep) : m_Clock(std::move(clock)), m_Sleep(std::move(sleep))
{
}

void FramePacer::SetDisplay(bool vsyncGranted, int refreshRate)
{
    if (vsyncGranted == m_VSyncGranted && refreshRate == m_RefreshRate)
    {
        return;
    }
    m_VSyncGranted = vsyncGranted;
    m_RefreshRate = std::max(0, refreshRate);
    m_VSyncHolds = true;
    m_CheckedFrames = 0;
}

int FramePacer::RateToHold(int targetFrameRate) const
{
    if (targetFrameRate > 0)
    {
        return targetFrameRate;
    }
    return VSyncHolds() ? 0 : RefreshRate();
}

double FramePacer::SpinMargin() const
{
    return std::clamp(m_Lateness * MarginOverLateness, MinSpinSeconds, MaxSpinSeconds);
}

void FramePacer::EndFrame(double frameStartSeconds, int targetFrameRate)
{
    const double now = m_Clock();
    const int rate = RateToHold(targetFrameRate);
    if (rate == 0)
    {
        CheckVSync(now);
        m_Rate = 0;
        return;
    }
    m_CheckedFrames = 0;
    const double period = 1.0 / rate;
    double deadline = m_Rate == rate ? m_Deadline + period : frameStartSeconds + period;
    m_Rate = rate;
    if (now - deadline > period)
    {
        // A stall: the next slot starts now rather than a run of short frames catching up.
        m_Deadline = now;
        return;
    }
    // Never a wait longer than one slot, whatever the caller's start said.
    deadline = std::min(deadline, now + period);
    m_Deadline = deadline;
    if (now < deadline)
    {
        WaitUntil(deadline);
    }
}

void FramePacer::CheckVSync(double now)
{
    if (m_CheckedFrames == 0)
    {
        m_CheckStart = now;
    }
    if (++m_CheckedFrames <= VSyncCheckFrames)
    {
        return;
    }
    const double fastest = VSyncCheckFrames * VSyncSlowestShare / RefreshRate();
    const bool heldBack = now - m_CheckStart >= fastest;
    m_CheckedFrames = 0;
    if (!heldBack)
    {
        m_VSyncHolds = false;
        Log::Info("Vertical sync is on but does not wait for the display; frames are paced to {} per second",
                  RefreshRate());
    }
}

void FramePacer::WaitUntil(double deadline)
{
    const double margin = SpinMargin();
    double now = m_Clock();
    bool measured = false;
    while (deadline - now > margin)
    {
        const double wake = deadline - margin;
        m_Sleep(wake - now);
        now = m_Clock();
        if (!measured)
        {
            measured = true;
            m_Lateness += (std::max(0.0, now - wake) - m_Lateness) * 0.125;
        }
    }
    while (now < deadline)
    {
        now = m_Clock();
    }
}

} // namespace Engine
