/*
 * Drives a backend one frame at a time: events, runtime step, drawing, callback, pacing. Quitting
 * and the frame limit are checked between frames, so a quit requested while polling still lets
 * that frame finish.
 */
#include "engine/core/FrameLoop.h"

#include <chrono>

#include "engine/core/Application.h"
#include "engine/core/Backend.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace Engine
{

double FrameLoop::MonotonicSeconds()
{
    using Clock = std::chrono::steady_clock;
    // Zero is the first call, not the program's start, so these seconds don't line up with
    // Application::SecondsSinceStart.
    static const Clock::time_point start = Clock::now();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

std::uint64_t FrameLoop::Run(Backend& backend, std::uint64_t maxFrames,
                             const std::function<void(std::uint64_t frame)>& afterFrame)
{
    std::uint64_t frames = 0;
    const double first = MonotonicSeconds();
    double last = first;
    while (!Application::QuitRequested() && (maxFrames == 0 || frames < maxFrames))
    {
        const double start = MonotonicSeconds();
        backend.PollEvents();
        // Measured from start to start, so the previous frame's drawing and pacing count; the
        // first step gets almost zero.
        Runtime::Step(start - last);
        last = start;
        backend.Render();
        ++frames;
        if (afterFrame)
        {
            afterFrame(frames);
        }
        backend.PaceFrame(start);
    }
    Log::Info("Ran {} frames in {:.2f} s ({:.3f} s after start)", frames, MonotonicSeconds() - first,
              Application::SecondsSinceStart());
    return frames;
}

} // namespace Engine
