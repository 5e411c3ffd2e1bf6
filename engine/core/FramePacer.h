#pragma once

#include <functional>

namespace Engine
{

// Holds the frame rate of the window: after each presented frame it waits out the rest of
// the frame's slot, asleep on the system's precise timer until just before the deadline,
// then spinning for no more than a fraction of a millisecond (a sleep may wake late by the
// scheduler's latency; the margin follows how late it wakes here). Slots follow one
// another from deadline to deadline, so the rate holds on average; a frame later than a
// whole slot starts a new schedule instead of being made up by a burst of short frames.
//
// The rate: the game's target frame rate when it sets one, else the display's refresh
// rate (60 when unknown) unless vertical sync holds it. Drivers refuse vertical sync
// (remote desktops, virtual displays) or grant it without ever waiting (off-screen
// surfaces); frames that come much faster than the display refreshes show that it does
// not hold, and from then on the pacer does the waiting.
class FramePacer
{
public:
    using Clock = std::function<double()>;     // seconds on a monotonic clock
    using Sleep = std::function<void(double)>; // sleeps about this many seconds

    static constexpr int FallbackRefreshRate = 60;
    // The most a frame spins on the clock before its deadline.
    static constexpr double MaxSpinSeconds = 0.0005;
    // Frames looked at before deciding that granted vertical sync does not wait.
    static constexpr int VSyncCheckFrames = 30;

    // The frame loop's clock and the thread's sleep.
    FramePacer();
    FramePacer(Clock clock, Sleep sleep);

    // Vertical sync as the driver granted it, and the display's refresh rate in hertz
    // (0: unknown). A change starts the check of vertical sync again.
    void SetDisplay(bool vsyncGranted, int refreshRate);
    // Frames per second a frame is held to for the target (<= 0: none); 0 when vertical
    // sync holds the rate by itself.
    int RateToHold(int targetFrameRate) const;
    // After the frame that started at `frameStartSeconds` (on the pacer's clock) was
    // presented: waits until its slot at RateToHold(targetFrameRate) ends.
    void EndFrame(double frameStartSeconds, int targetFrameRate);

    // False once frames have come faster than the display could show them despite vsync.
    bool VSyncHolds() const { return m_VSyncGranted && m_VSyncHolds; }
    int RefreshRate() const { return m_RefreshRate > 0 ? m_RefreshRate : FallbackRefreshRate; }
    // How long before a deadline the sleep ends, for tests.
    double SpinMargin() const;

private:
    void CheckVSync(double now);
    void WaitUntil(double deadline);

    Clock m_Clock;
    Sleep m_Sleep;
    bool m_VSyncGranted = false;
    bool m_VSyncHolds = true;
    int m_RefreshRate = 0;
    int m_Rate = 0;            // of the current schedule; 0: none
    double m_Deadline = 0.0;   // end of the last frame's slot
    double m_LastEnd = -1.0;   // when the last frame was presented
    double m_CheckStart = 0.0; // of the vsync check's window
    int m_CheckedFrames = 0;
    double m_Lateness = 0.0002; // how late a sleep wakes, on average
};

} // namespace Engine
