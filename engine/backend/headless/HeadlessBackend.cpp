#include "engine/backend/headless/HeadlessBackend.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace Engine
{

bool HeadlessBackend::Open()
{
    Application::SetHeadless(true);
    return true;
}

bool HeadlessBackend::SaveScreenshot(const std::filesystem::path& file)
{
    Log::Error("Cannot write screenshot {}: the headless backend draws nothing", file.string());
    return false;
}

} // namespace Engine
