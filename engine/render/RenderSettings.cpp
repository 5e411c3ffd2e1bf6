#include "engine/render/RenderSettings.h"

#include "engine/core/Runtime.h"

namespace Engine
{

bool RenderSettings::fog = false;
Color RenderSettings::fogColor{0.7f, 0.8f, 0.9f, 1.0f};
float RenderSettings::fogStart = 200.0f;
float RenderSettings::fogEnd = 1200.0f;
Color RenderSettings::ambientLight{0.4f, 0.4f, 0.45f, 1.0f};
Material* RenderSettings::m_Skybox = nullptr;
std::unordered_map<std::string, float> RenderSettings::m_GlobalFloats;

namespace
{
// Every Runtime::Reset takes the scene's look back too. Defined with the settings, so a
// program that has them has this reset.
[[maybe_unused]] const bool g_ResetWithRuntime = Runtime::AddResetStep(&RenderSettings::Reset);
} // namespace

void RenderSettings::Reset()
{
    m_Skybox = nullptr;
    m_GlobalFloats.clear();
    fog = false;
}

} // namespace Engine
