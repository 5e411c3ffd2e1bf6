#pragma once

#include <cstdint>
#include <functional>

namespace Engine
{

class Backend;

// Runs frames on a backend until the application quits or `maxFrames` have run
// (0: no limit). The callback, when given, runs after every frame (tools, autopilot
// reports). Returns the number of frames run.
class FrameLoop
{
public:
    static std::uint64_t Run(Backend& backend, std::uint64_t maxFrames,
                             const std::function<void(std::uint64_t frame)>& afterFrame = nullptr);
    // Seconds on a monotonic clock, for frame timing.
    static double MonotonicSeconds();
};

} // namespace Engine
