#pragma once

#include <filesystem>

namespace Engine
{

// What the frame loop needs from a platform: events in, pixels out. The headless
// backend does nothing with either, so every test runs without a display.
class Backend
{
public:
    virtual ~Backend() = default;

    // False (with a log line) when the backend cannot start here.
    virtual bool Open() = 0;
    // Reads input and window events; a closed window asks the application to quit.
    virtual void PollEvents() = 0;
    // Draws the frame that the last Runtime::Step left.
    virtual void Render() = 0;
    // Writes the last rendered frame as PNG. False when this backend cannot.
    virtual bool SaveScreenshot(const std::filesystem::path& file) = 0;
    // Waits as needed to hold Screen::TargetFrameRate, or without one the display's refresh
    // rate (the window does; headless runs flat out).
    virtual void PaceFrame(double frameStartSeconds) = 0;
    virtual const char* Name() const = 0;
};

} // namespace Engine
