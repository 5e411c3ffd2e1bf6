#pragma once

#include "engine/core/Backend.h"

namespace Engine
{

// No window, no GPU, no sound: frames run as fast as the logic allows. Used by tests,
// the autopilot and tools.
class HeadlessBackend : public Backend
{
public:
    bool Open() override;
    void PollEvents() override {}
    void Render() override {}
    bool SaveScreenshot(const std::filesystem::path& file) override;
    void PaceFrame(double) override {}
    const char* Name() const override { return "headless"; }
};

} // namespace Engine
